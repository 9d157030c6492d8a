/*
 * Plays the daily rewards, the card collection and the trophies through a simulated player, who
 * taps, drags and waits while the tests look at the nodes on show. Where a test starts from stored
 * data, it calls the matching readLocal method itself before it asks the manager or adds the
 * panel. Relaunches separate what was stored from what was merely held in memory.
 */
#include <gtest/gtest.h>

#include "game/progress/keepsakes/CollectCardView.h"
#include "game/progress/keepsakes/CollectionView.h"
#include "game/progress/keepsakes/DailyManager.h"
#include "game/progress/keepsakes/DailyView.h"
#include "game/progress/keepsakes/TrophyManager.h"
#include "game/progress/keepsakes/TrophyOpenView.h"
#include "game/progress/keepsakes/TrophyView.h"
#include "game/progress/state/LocalManager.h"
#include "progress/Panels.h"

namespace tansyfold {
namespace {

TEST(DailyRewards, OneIsClaimedEachDayAndTheWeekStartsOver) {
    Player player{afterTutorial()};
    for (int day = 1; day <= 10; ++day) {
        // Moving 25 hours rather than 24 puts every launch clearly past a whole day since the last
        // claim.
        player.skipClock(25 * 60 * 60);
        player.relaunch();
        LocalManager::getInstance().readLocal_Daily();
        DailyManager& daily = DailyManager::getInstance();
        EXPECT_TRUE(daily.openDailyView());
        EXPECT_FALSE(daily.openDailyView());
        // Day 7 expects 7 open entries, day 8 expects (8 - 1) % 7 + 1 = 1, and day 10 expects 3,
        // which the panel checks after the loop rely on.
        EXPECT_EQ(std::ranges::count(daily.dailyList, true, &DAILY_TYPE::open), (day - 1) % 7 + 1);
        player.frame();
    }

    player.enter(CURRENTSCENE::kRestaurant);
    UiLayer::getInstance().add<DailyView>();
    player.wait(1);
    player.gallery("progress/daily");
    EXPECT_EQ(player.findAll("flag").size(), 3u);
    // Equal results mean that no "today" marker lies outside the third entry.
    EXPECT_EQ(player.findAll("today"), player.findAll("daily#3/today"));
    player.tap("close");
    EXPECT_FALSE(player.sees<DailyView>());
}

TEST(Collection, ACollectedCardIsEnlargedAndPutBackByTheNextTouchAnywhere) {
    Player player{afterTutorial({{"collection1_open", 1},
                                 {"collection6_open", 1},
                                 {"collection8_open", 1},
                                 {"collection12_open", 1}})};
    LocalManager::getInstance().readLocal_Collect();
    player.enter(CURRENTSCENE::kRestaurant);
    UiLayer::getInstance().add<CollectionView>();
    tapAndSettle(player, "card#2");
    EXPECT_FALSE(player.find("selectView"));
    player.gallery("progress/collection");

    tapAndSettle(player, "card#6");
    EXPECT_FALSE(player.find("card#6"));
    player.gallery("progress/collection_card");
    // Two taps in quick succession merely put the card back. The panel has to survive both,
    // because the last tap of the test still needs its close button.
    player.tap("close");
    tapAndSettle(player, "close");
    EXPECT_TRUE(player.find("card#6"));
    EXPECT_FALSE(player.find("selectView") || player.find("huiceng"));
    player.tap("close");
    EXPECT_FALSE(player.sees<CollectionView>());
}

TEST(Collection, ACardThatIsWonFliesAwayAndItsSoundEnds) {
    Player player{afterTutorial()};
    player.enter(CURRENTSCENE::kRestaurant);
    UiLayer::getInstance().add<CollectCardView>().addCollectCard(4);
    player.wait(3);
    player.gallery("progress/card_won");
    // The sound still loops 4.5 seconds after the win and has to be gone, with the view, by 5.1.
    player.wait(1.5);
    EXPECT_EQ(player.loops().size(), 1u);
    player.wait(0.6);
    EXPECT_TRUE(player.loops().empty());
    EXPECT_FALSE(player.sees<CollectCardView>());
}

TEST(Trophies, OneIsPresentedOnceAndStaysWhereItIsDragged) {
    Player player{afterTutorial({}, kWideWindow)};
    player.enter(CURRENTSCENE::kEmpty);
    TrophyManager& trophies = TrophyManager::getInstance();
    // The second 1 is a repeat and must not count as new, so the view presents 9. Asking
    // getIsNewOpenTrophy also clears the answer, hence true and then false.
    for (const int id : {1, 5, 9, 1}) trophies.openTrophy(id);
    EXPECT_TRUE(trophies.getIsNewOpenTrophy());
    EXPECT_FALSE(trophies.getIsNewOpenTrophy());
    player.wait(1);
    player.gallery("progress/trophy_won");
    EXPECT_EQ(player.findAll("jiangbei"), player.findAll("jiangbei#9"));
    player.wait(3.1);
    EXPECT_FALSE(player.sees<TrophyOpenView>());

    UiLayer::getInstance().add<TrophyView>();
    EXPECT_EQ(player.findAll("jiangbeihui").size(), 6u);
    const Vec2 place{500, 300};
    player.drag(Player::centreOf(player.node("jiangbei#1")), place);

    player.relaunch();
    player.enter(CURRENTSCENE::kEmpty);
    LocalManager::getInstance().readLocal_Trophy();
    UiLayer::getInstance().add<TrophyView>();
    player.gallery("progress/trophies");
    EXPECT_LT((Player::centreOf(player.node("jiangbei#1")) - place).length(), 3);
}

}  // namespace
}  // namespace tansyfold
