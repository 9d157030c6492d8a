/*
 * Checks what happens when the chef gains a level, when the last level completes the game, and
 * when the panel of a new day appears. The saves are set one step short of the event, so a single
 * call sets it off. Most checks hang on the clock: waits are added up from the moment of the
 * trigger, and a changed delay or animation length in a panel shifts what they find.
 */
#include <gtest/gtest.h>

#include "game/progress/customers/GuKeManager.h"
#include "game/progress/days/DayManager.h"
#include "game/progress/days/DayView.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/level/ShengJiView.h"
#include "game/progress/level/TongGuanView.h"
#include "game/progress/purchase/GouMaiView.h"
#include "game/shell/EffectLayer.h"
#include "progress/Panels.h"

namespace tansyfold {
namespace {

TEST(LevelUp, ShowsWhatTheLevelBringsAndReturnsToARestaurantWithANewMenu) {
    // Level 2 asks for 30 customers, so with 29 counted the next one served completes it.
    Player player{afterTutorial({{"dengji", 2}, {"liaoli", 29}})};
    player.enter(CURRENTSCENE::kRestaurant);
    GuKeManager::getInstance().setGuKeEnd(10);
    player.wait(2.4);
    // The level-up is already pending at 2.4 seconds while its panel is not there yet; it shows by
    // 3.6.
    EXPECT_FALSE(player.sees<ShengJiView>());
    EXPECT_TRUE(DengJiManager::getInstance().getIsShengJi());

    player.wait(1.2);
    player.gallery("progress/level_up");
    EXPECT_EQ(textOf(player, "dengji1"), "2");
    EXPECT_EQ(textOf(player, "dengji2"), "3");
    EXPECT_TRUE(player.find("dengji/#3"));
    EXPECT_FALSE(player.find("dengji/#1"));
    EXPECT_FALSE(GuKeManager::getInstance().getGuKe(10).chi);
    EXPECT_EQ(player.heard("QX/guzhang.mp3"), 1);

    player.tap("queding");
    player.waitForScene();
    EXPECT_FALSE(player.sees<ShengJiView>());
    EXPECT_FALSE(DengJiManager::getInstance().getIsShengJi());
}

TEST(LevelUp, TheTopLevelCompletesTheGameInWhateverSceneIsShowing) {
    for (const Size window : {kPlainWindow, kSquatWindow}) {
        Player player{afterTutorial({{"dengji", 5}, {"liaoli", 99}}, window)};
        // Starting on the farm shows that the panel does not depend on the restaurant, although
        // confirming it leads there.
        player.enter(CURRENTSCENE::kFarm);
        DengJiManager::getInstance().addLiaoLi();
        player.waitFor<TongGuanView>(3);
        player.wait(1);
        player.gallery("progress/game_completed");
        player.tap("queding");
        player.waitForScene();
        EXPECT_EQ(currentScene(), CURRENTSCENE::kRestaurant);
        EXPECT_FALSE(DengJiManager::getInstance().getIsShengJi());
    }
}

TEST(DayPanel, CountsTheDayHoldsEveryTouchAndGoesByItself) {
    Player player{afterTutorial({{"day", 11}})};
    player.enter(CURRENTSCENE::kRestaurant);
    UiLayer::getInstance().open<DayView>();
    player.wait(1);
    player.gallery("progress/day");
    EXPECT_EQ(player.sees<DayView>()->ui<Label>("num").text(), "12");
    // This button belongs to the HUD beneath the panel. Had the touch gone through, the scene
    // would have changed.
    player.tap("nongchang");
    player.wait(2.1);
    EXPECT_EQ(currentScene(), CURRENTSCENE::kRestaurant);
    EXPECT_FALSE(player.sees<DayView>());
    EXPECT_FALSE(DayManager::getInstance().getIsDay());
    EXPECT_EQ(player.saved("day"), 12);
}

TEST(DayPanel, KeepsTouchesFromAPanelThatItCovers) {
    Player player{afterTutorial({{"jinbi", 100}})};
    player.enter(CURRENTSCENE::kRestaurant);
    UiLayer::getInstance().open<GouMaiView>().addJiaGe(60, nullptr, {});
    // Opened second, the day panel lies over the purchase. The same tap is lost after 1 second but
    // pays once the panel has gone, at 3.1 seconds: 100 - 60 = 40.
    UiLayer::getInstance().open<DayView>();
    player.wait(1);
    player.tap("queding");
    EXPECT_EQ(player.saved("jinbi"), 100);
    player.wait(2.1);
    player.tap("queding");
    EXPECT_EQ(player.saved("jinbi"), 40);
}

TEST(DayPanel, SparesADraggedDishAndASwitchOfScenesUnderWay) {
    Player player{afterTutorial()};
    player.enter(CURRENTSCENE::kRestaurant);
    UiLayer::getInstance().open<DayView>();
    player.wait(2.3);
    // The switch begins while the day panel is still up, so the end of the panel falls into a
    // change of scene.
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kHome);
    EffectLayer& effects = EffectLayer::getInstance();
    const Handle<Node> confetti = effects.add<Node>();
    const Handle<Node> dish = effects.add<Node>();
    // The two nodes differ in nothing but this name, so it is what keeps the dish when the effects
    // are cleared.
    dish->setName(EffectLayer::kDraggedCopyName);

    player.wait(0.3);
    EXPECT_FALSE(confetti);
    EXPECT_TRUE(dish);
    player.wait(3);
    EXPECT_TRUE(player.find("title"));
}

TEST(DayPanel, DoesNotCountADayAgainWhoseFirstPanelWasCutShort) {
    Player player{afterTutorial()};
    player.enter(CURRENTSCENE::kRestaurant);
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kFarm);
    // Opened during a change of scene, this panel is cut short. The first full panel afterwards
    // must store 1 and not 2.
    UiLayer::getInstance().open<DayView>();
    player.waitForScene();
    player.enter(CURRENTSCENE::kRestaurant);

    for (const int day : {1, 2}) {
        UiLayer::getInstance().open<DayView>();
        player.wait(3.1);
        EXPECT_EQ(player.saved("day"), day);
    }
}

}  // namespace
}  // namespace tansyfold
