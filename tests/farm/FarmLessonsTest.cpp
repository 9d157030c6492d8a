/*
 * Follows the guided lessons on farm and ranch by tapping where the ring points. The long tutorial
 * is played from a saved step and must advance by exactly one lesson per ringed tap, while the
 * short care guides must appear once and then stay away. Progress is checked both in the running
 * lesson and in the saved records, which can differ.
 */
#include "farm/Homesteads.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "support/AtEveryWindow.h"
#include "support/Looking.h"

namespace tansyfold {
namespace {

using namespace farming;

using FarmLessons = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(FarmLessons);

TEST_P(FarmLessons, FollowingTheRingPlantsHarvestsAndUpgrades) {
    // Starts just before the farm is entered and with none of the first ingredient, so that its
    // stock shows the harvest alone.
    Player player{afterConsent({{"xinshou", idOf(Lesson::kEnteringFarm)}, {"cailiao1_num", 0}}, GetParam())};
    player.enter(kFarm.scene);
    for (const Lesson step : {Lesson::kTapPlot, Lesson::kTapSeed, Lesson::kConfirmSeed, Lesson::kTapHarvest,
                              Lesson::kTapUpgradeMode, Lesson::kTapUpgradeSign, Lesson::kConfirmUpgrade,
                              Lesson::kLeaveUpgradeMode, Lesson::kTapRestaurant}) {
        SCOPED_TRACE(idOf(step));
        // The long first wait gives gift boxes a chance to come, and none may appear during the
        // lessons.
        player.wait(step == Lesson::kTapPlot ? 26 : 1.5);
        ASSERT_EQ(lesson(), step);
        EXPECT_FALSE(player.find("liwuhe"));
        player.gallery("farm/lesson_" + std::to_string(idOf(step)));

        // Whatever is not ringed does nothing.
        for (const char* decoy : {"close", "cai/#2", "jiesuo/#2", "muchang"}) {
            // Not every decoy exists at every step, so one that is not found is skipped.
            const Node* node = player.find(decoy);
            if (node && step != Lesson::kConfirmSeed) player.tap(*node);
        }
        player.wait(0.6);
        ASSERT_EQ(lesson(), step);
        // Tapping the ring's own position, not a named button, proves that the ring leads to the
        // right place.
        player.tap(player.node("xinshou_quan").worldPosition());
    }
    EXPECT_EQ(lesson(), Lesson::kEnteringRestaurant);
    // The saved step is ahead of the running one, so the two are checked apart.
    EXPECT_EQ(player.saved("xinshou"), idOf(Lesson::kTapTasks));
    EXPECT_EQ(player.saved("cailiao1_num"), 10);
    EXPECT_EQ(player.saved("nongchang1_dengji"), 2);
    // From 1000 coins, 30 go for the seed and 400 for the upgrade, which leaves 570.
    EXPECT_EQ(player.saved("jinbi"), 1000 - 30 - 400);
    EXPECT_EQ(player.saved("zhongzhi_xinshou", 40), 40) << "the care guide waits for the end of the tutorial";
}

TEST_P(FarmLessons, EachShortGuideShowsOnceAndGoesAtAnyTouch) {
    struct Case {
        const Homestead& home;
        std::string key;
        int notStarted;
        std::string ringed;
    };
    for (const Case& each :
         {Case{kFarm, "zhongzhi_xinshou", 40, "chong"}, Case{kRanch, "muchang_xinshou", 48, "jishi"}}) {
        for (const int plot : {1, 4}) {
            SCOPED_TRACE(each.home.name + std::to_string(plot));
            Player player{
                afterTutorial({{each.key, each.notStarted}, {each.home.key(plot, "_open"), 1}}, GetParam())};
            player.enter(each.home.scene);
            each.home.buyStarter(player, plot);
            player.gallery(each.home.name + "/guide_" + std::to_string(plot));
            // The centres of ring and target may be at most one unit apart, and the speech bubble
            // must not cover the target.
            EXPECT_LT((player.node("xinshou_quan").worldPosition() - Rig::centreOf(player.node(each.ringed)))
                          .length(),
                      1);
            EXPECT_FALSE(player.node("duihua4").worldBox().contains(Rig::centreOf(player.node(each.ringed))));
            // The guide counts as shown as soon as it appears: 40 becomes 42 on the farm, 48
            // becomes 50 on the ranch.
            EXPECT_EQ(player.saved(each.key), each.notStarted + 2);

            player.tap(stage().windowSize().at({0.5f, 0.85f}));
            EXPECT_FALSE(player.find("xinshou_quan"));
            // Outlasts the 60 seconds of growth, so that the plot can be harvested and planted
            // again without the guide.
            player.skipClock(61);
            harvest(player, plot);
            each.home.buyStarter(player, plot);
            EXPECT_FALSE(player.find("xinshou_quan"));
        }
    }
}

TEST(FarmGuides, EndWhenThePlayerLeaves) {
    Player player{afterTutorial({{"zhongzhi_xinshou", 40}, {"muchang_xinshou", 48}})};
    player.enter(kFarm.scene);
    kFarm.buyStarter(player, 1);
    // Changes the scene while the guide is still up; leaving must finish it just as a touch does.
    player.tap("muchang");
    player.waitForScene();
    EXPECT_EQ(XinShouManager::getInstance().getZhongZhiXinShouIndex(), CareLesson::kFinished);

    kRanch.buyStarter(player, 1);
    player.tap("nongchang");
    player.waitForScene();
    EXPECT_EQ(XinShouManager::getInstance().getMuChangXinShouIndex(), RanchLesson::kFinished);
}

}  // namespace
}  // namespace tansyfold
