/*
 * Plays the care events of farm and ranch from the bubble that asks to the reward that follows.
 * Saved records set up a plot in need, awaitCare answers other requests until the wanted one
 * shows, and a tap on the plot's "shijian" begins the care. The outcome is read back from the
 * records: coins go up, and the planting time moves back when care saves growing time. Both must
 * be noted after awaitCare, since the care given on the way can change them too.
 */
#include <set>

#include "farm/Homesteads.h"
#include "game/farm/care/MuChangHuanShuiView.h"
#include "game/farm/care/ToolGameView.h"
#include "support/AtEveryWindow.h"

namespace tansyfold {
namespace {

using namespace farming;

/// A plot that stays young and never has enough of care, so that every kind of event comes in time.
SavedValues needyPlot(const Homestead& home, int plot, int kind) {
    // Planting lies 9000 seconds after the launch, which keeps ripeness far off. The count of
    // events starts at -999, a long way below the two at which events stop coming.
    return {{home.key(plot, "_open"), 1},
            {home.kindKey(plot), kind},
            {home.timeKey(plot), kLaunchTime + 9000},
            {home.key(plot, "_shijian"), -999},
            {"jinbi", 0}};
}

/// Gives whatever other care is asked for first.
void awaitCare(Player& player, int plot, const std::string& care) {
    // Which care is asked for varies, so the number of tries is bounded. A failed assertion leaves
    // only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    for (int event = 0; event < 40; ++event) {
        // Waiting for the gift box to go keeps a later tap from catching it, which would pay coins
        // of its own.
        ASSERT_TRUE(player.waitUntil(
            [&] { return !careAskedBy(player, plot).empty() && !player.find("liwuhe"); }, 600));
        // Returns before answering, so that the caller finds the wanted bubble still open.
        if (careAskedBy(player, plot) == care) return;
        giveCare(player, plot);
    }
    FAIL() << care << " was never asked for";
}

using FarmCareAtEverySize = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(FarmCareAtEverySize);

TEST_P(FarmCareAtEverySize, CanBeFinishedAndPays) {
    struct Case {
        const Homestead& home;
        int plot;
        int kind;
        std::string care;
        // How far the planting time moves back; 0 for feeding, which pays but does not hasten
        // growth.
        int secondsSaved;
        // A plain function pointer is enough, as none of the lambdas captures anything.
        void (*play)(Player&);
    };
    // Fertilizing, watering and feeding need no further touch, only time to play out.
    const auto watch = [](Player& player) { player.wait(0.6); };
    const auto spraying = [](Player& player) { spray(player); };
    for (const Case& each :
         std::vector<Case>{{kFarm, 1, 1, "feiliao", 10, watch},
                           {kFarm, 6, 7, "shuihu", 10, watch},
                           {kFarm, 3, 4, "chong", 10, spraying},
                           {kRanch, 2, 3, "weishi", 0, watch},
                           {kRanch, 1, 2, "chong", 10, spraying},
                           {kRanch, 6, 7, "chong", 10, spraying},
                           {kRanch, 4, 1, "dasao", 10, [](Player& player) { sweep(player); }},
                           {kRanch, 5, 6, "huanshui", 10, [](Player& player) { crank(player); }}}) {
        const std::string name = each.home.name + "/" + each.care + "_" + std::to_string(each.kind);
        SCOPED_TRACE(name);
        Player player{afterTutorial(needyPlot(each.home, each.plot, each.kind), GetParam())};
        player.enter(each.home.scene);
        ASSERT_NO_FATAL_FAILURE(awaitCare(player, each.plot, each.care));
        player.gallery(name + "_asked");
        const int coins = player.saved("jinbi");
        const int start = player.saved(each.home.timeKey(each.plot));

        tapAndSettle(player, partOf(player, "shijian", each.plot));
        player.gallery(name);
        each.play(player);
        EXPECT_EQ(player.saved("jinbi"), coins + 20);
        // An earlier planting time means an earlier harvest: with 10 seconds saved, a plot planted
        // at 1000 counts as planted at 990.
        EXPECT_EQ(player.saved(each.home.timeKey(each.plot)), start - each.secondsSaved);
        EXPECT_FALSE(player.find("grayLayer"));
        EXPECT_FALSE(player.find("drop_view"));
        // A gift box may be flying by at this moment, so its loop is allowed; another loop would
        // be a sound that the care left running.
        for (const std::string& loop : player.loops()) EXPECT_EQ(loop, "QX/QX/lihe_fei.mp3");
    }
}

TEST(FarmCare, AGameStaysOpenUntilTheLastBitIsGone) {
    Player player{afterTutorial(needyPlot(kRanch, 1, 3))};
    player.enter(kRanch.scene);
    for (const auto& [care, play] : {std::pair{"chong", &spray}, std::pair{"dasao", &sweep}}) {
        ASSERT_NO_FATAL_FAILURE(awaitCare(player, 1, care));
        // This node belongs to sweeping alone, so it must be absent while the other care is asked
        // for.
        EXPECT_EQ(player.find("fenbian") != nullptr, play == &sweep);
        const int coins = player.saved("jinbi");
        tapAndSettle(player, partOf(player, "shijian", 1));
        // With 1 the play stops short of the end: the view stays open and nothing is paid yet.
        // With 0, further down, it goes on to the end.
        play(player, 1);
        ASSERT_TRUE(player.sees<ToolGameView>());
        EXPECT_EQ(player.saved("jinbi"), coins);

        player.down(Rig::centreOf(player.node(play == &sweep ? "saozhu" : "shachongji")));
        player.glide({600, 150});
        player.wait(0.7);
        player.gallery(std::string("ranch/") + care + "_in_hand");
        player.up();
        player.wait(0.6);
        // Moving the tool across the view may already have removed the last bit and closed the
        // game, so the rest is played only if it is still open.
        if (player.sees<ToolGameView>()) play(player, 0);
        EXPECT_EQ(player.saved("jinbi"), coins + 20);
    }
}

TEST(FarmCare, ALateWaterChangePaysButSavesNoTime) {
    Player player{afterTutorial(needyPlot(kRanch, 5, 7))};
    player.enter(kRanch.scene);
    ASSERT_NO_FATAL_FAILURE(awaitCare(player, 5, "huanshui"));
    const int coins = player.saved("jinbi");
    const int start = player.saved(kRanch.timeKey(5));
    tapAndSettle(player, partOf(player, "shijian", 5));
    // Leaves the change one turn short, since 49 turns keep the view open and a single one later
    // completes it.
    crank(player, 49);
    const Node& stream = player.node("kuang").child("shuiliu");
    EXPECT_FALSE(stream.visible());
    player.down(Player::centreOf(player.node("yaogan")));
    EXPECT_TRUE(stream.visible()) << "the water runs while the crank is held";
    player.gallery("ranch/huanshui_nearly_full");
    player.up();
    ASSERT_TRUE(player.sees<MuChangHuanShuiView>());

    // The long pause makes the change late. The coins are still paid, but the planting time stays
    // put instead of moving back by 10 seconds.
    player.wait(18);
    crank(player, 1);
    EXPECT_EQ(player.saved("jinbi"), coins + 20);
    EXPECT_EQ(player.saved(kRanch.timeKey(5)), start);
}

TEST(FarmCare, FeedingCountsAsAnotherEvent) {
    Player player{afterTutorial(needyPlot(kRanch, 1, 5))};
    player.enter(kRanch.scene);
    ASSERT_NO_FATAL_FAILURE(awaitCare(player, 1, "weishi"));
    const int events = player.saved("muchang1_shijian");
    giveCare(player, 1);
    EXPECT_EQ(player.saved("muchang1_shijian"), events + 1);
}

TEST(FarmCare, AnUnansweredBubbleKeepsItsKindOnlyOnTheFarm) {
    for (const Homestead* home : {&kFarm, &kRanch}) {
        Player player{afterTutorial(needyPlot(*home, 1, 1))};
        player.enter(home->scene);
        std::set<std::string> asked;
        for (int roll = 0; roll < 20; ++roll) {
            player.wait(30);
            asked.insert(careAskedBy(player, 1));
        }
        // Rolls that found no bubble give an empty string, which is not a kind of care.
        asked.erase("");
        // On the farm the same request stays through all 20 looks, while the ranch goes through
        // three different ones.
        EXPECT_EQ(asked.size(), home == &kFarm ? 1u : 3u);
    }
}

TEST(FarmCare, ComesTwiceAtMostAndNeverNearRipeness) {
    SavedValues saved = needyPlot(kRanch, 1, 5);
    // Starts plot 1 at zero events, in place of -999, so that the limit of two is reached within
    // the wait.
    saved["muchang1_shijian"] = 0;
    // Plot 2 was planted 40 seconds before the launch, which leaves 20 of its 60 seconds, too few
    // for an event.
    saved.insert({{"muchang2_open", 1}, {"muchang2_dongwu", 5}, {"muchang2_dongwu_time", kLaunchTime - 40}});
    Player player{afterTutorial(saved)};
    player.enter(kRanch.scene);
    player.wait(200);
    EXPECT_EQ(player.saved("muchang1_shijian"), 2);
    EXPECT_EQ(player.saved("muchang2_shijian"), 0);
    EXPECT_EQ(player.heard("doudou.mp3"), 2);
}

TEST(FarmCare, AHarvestInTheSecondOfRipenessTakesTheBubbleAlong) {
    Player player{afterTutorial(needyPlot(kRanch, 1, 5))};
    player.enter(kRanch.scene);
    ASSERT_NO_FATAL_FAILURE(awaitCare(player, 1, "chong"));
    // Moves the clock to 58 seconds after planting, so that the plot ripens two seconds later with
    // its bubble still unanswered.
    player.skipClock(player.saved(kRanch.timeKey(1)) + 58 - stage().now());
    ASSERT_TRUE(player.waitUntil([&] { return player.find("shouhuo"); }));
    ASSERT_NE(careAskedBy(player, 1), "");
    player.tap("shouhuo");
    player.wait(2);
    EXPECT_EQ(player.saved(kRanch.kindKey(1)), 0);
    EXPECT_EQ(careAskedBy(player, 1), "");
}

}  // namespace
}  // namespace tansyfold
