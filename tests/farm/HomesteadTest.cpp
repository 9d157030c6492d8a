/*
 * Runs each test once on the farm and once on the ranch, with the differences in keys, prices and
 * scenes taken from the Homestead parameter. Players buy, wait, harvest, unlock and upgrade
 * through the interface, and the results are read from the saved records and the views that open.
 * Growth is measured from the saved planting time to the stage's clock, so tests skip that clock
 * forwards or backwards instead of waiting.
 */
#include <climits>
#include <set>

#include "engine/nodes/ProgressBar.h"
#include "farm/Homesteads.h"
#include "game/farm/shops/PickerView.h"
#include "game/farm/shops/ShengJiXinXiView.h"
#include "game/progress/level/DengJiBuZuView.h"
#include "game/progress/purchase/GouMaiBuGouView.h"
#include "game/progress/purchase/JiaSuView.h"
#include "support/Looking.h"

namespace tansyfold {
namespace {

using namespace farming;

/// A test that is played once on the farm and once on the ranch.
class FarmAndRanch : public testing::TestWithParam<Homestead> {
protected:
    // The parameter outlives the test that reads it, so a reference is enough.
    const Homestead& home = GetParam();
};

// The tests are named by what operator<< prints for a Homestead, so the names must differ and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Farm, FarmAndRanch, testing::Values(kFarm, kRanch),
                         testing::PrintToStringParamName());

TEST_P(FarmAndRanch, GrowsAcrossARelaunchAndIsHarvestedOnce) {
    Player player{afterTutorial()};
    player.enter(home.scene);
    player.gallery(home.name + "/new");
    home.buyStarter(player, 1);
    EXPECT_FALSE(player.sees<PickerView>());
    EXPECT_EQ(player.saved("jinbi"), 1000 - home.starterPrice);
    EXPECT_EQ(player.saved(home.fillsKey), 1);
    openStall(player, 1);
    EXPECT_FALSE(player.sees<PickerView>()) << "the plot is taken";

    player.skipClock(35);
    player.relaunch();
    player.enter(home.scene);
    // After the skip of 35 seconds about 25 of the 60 are left, and the relaunch must not start
    // the count afresh.
    EXPECT_NEAR(std::stoi(secondsShown(player, 1)), 60 - (stage().now() - player.saved(home.timeKey(1))), 1);
    ASSERT_TRUE(player.waitUntil([&] { return player.find("shouhuo"); }));
    EXPECT_EQ(stage().now() - player.saved(home.timeKey(1)), 60);

    player.waitUntil([&] { return !player.find("liwuhe"); });
    // The place is noted before the first tap, as the button goes with the harvest and the second
    // tap must hit the same spot.
    const Vec2 button = Rig::centreOf(player.node("shouhuo"));
    player.tap(button);
    player.tap(button);
    player.wait(0.6);
    player.gallery(home.name + "/harvest");
    // One harvest adds 10 to the 10 in stock at the start; a second one by mistake would show here
    // as 30.
    EXPECT_EQ(player.saved(home.starterStockKey), 20);
    EXPECT_EQ(player.saved("cailiao1_num"), 20) << "an empty plot must not yield its stand-in";
    EXPECT_EQ(player.saved(home.kindKey(1)), 0);
    EXPECT_FALSE(partOf(player, "jindu", 1).visible());
}

TEST_P(FarmAndRanch, SellsASpeedUpUntilTenSecondsAreLeft) {
    Player player{afterTutorial()};
    player.enter(home.scene);
    home.buyStarter(player, 1);
    speedUp(player, 1);
    EXPECT_EQ(player.saved("jinbi"), 1000 - home.starterPrice - home.speedUpPrice);
    ASSERT_TRUE(player.find("shouhuo"));
    harvest(player, 1);

    home.buyStarter(player, 1);
    // At 50 of 60 seconds just ten are left, and the speed-up is no longer offered.
    player.skipClock(50);
    tapAndSettle(player, "jishi");
    EXPECT_FALSE(player.sees<JiaSuView>());
    harvest(player, 1);
    EXPECT_EQ(player.saved(home.starterStockKey), 30) << "the button works a second time";
}

TEST_P(FarmAndRanch, ASpeedUpRipensAlsoAfterTheClockWasSetBack) {
    Player player{afterTutorial()};
    player.enter(home.scene);
    home.buyStarter(player, 1);
    // One day back puts the planting time in the future, yet the paid speed-up must still ripen
    // the plot.
    player.skipClock(-86'400);
    speedUp(player, 1);
    EXPECT_TRUE(player.find("shouhuo"));
}

TEST_P(FarmAndRanch, UnlocksForRankAndCoins) {
    Player player{afterTutorial({{"jinbi", 300}})};
    player.enter(home.scene);
    EXPECT_EQ(player.saved(home.key(2, "_open_effect")), 1);
    EXPECT_EQ(player.saved(home.key(3, "_open_effect")), 0);

    // The 300 coins do not matter here: the rank is checked first, so the notice about it opens
    // and the purchase does not.
    tapAndSettle(player, partOf(player, "jiesuo", 3));
    EXPECT_TRUE(player.sees<DengJiBuZuView>());
    EXPECT_FALSE(player.sees<GouMaiView>());

    player.relaunch();
    // Cleared before entering, so that a sound heard afterwards can only come from this second
    // visit.
    player.journal().events.clear();
    player.enter(home.scene);
    EXPECT_EQ(player.heard("wancheng.mp3"), 0) << "a plot is announced once";
    unlock(player, 2);
    EXPECT_EQ(player.saved("jinbi"), 0);
    EXPECT_EQ(player.saved(home.key(2, "_open")), 1);
    EXPECT_EQ(player.saved(home.improvementsKey), 1);

    // Unlocking took the last coin, so the purchase is refused: the notice opens, the picker stays
    // and the plot remains empty.
    home.buyStarter(player, 2);
    EXPECT_TRUE(player.sees<GouMaiBuGouView>());
    EXPECT_TRUE(player.sees<PickerView>());
    EXPECT_EQ(player.saved(home.kindKey(2)), 0);
}

TEST_P(FarmAndRanch, UpgradesTwiceAndThenGrowsInTwentySeconds) {
    // Covers both upgrades, 400 and 800 coins, and leaves exactly the price of one starter.
    Player player{afterTutorial({{"jinbi", 1200 + home.starterPrice}})};
    player.enter(home.scene);
    upgrade(player, 1);
    EXPECT_EQ(player.saved(home.improvementsKey), 1);
    upgrade(player, 1);
    EXPECT_EQ(player.saved(home.key(1, "_dengji")), 3);
    EXPECT_EQ(player.saved("jinbi"), home.starterPrice);

    tapAndSettle(player, "shengji");
    tapAndSettle(player, partOf(player, "shengji", 1));
    // Level 3 is the highest, so the sign no longer opens the panel.
    EXPECT_FALSE(player.sees<ShengJiXinXiView>());
    // Upgrade mode hides the lock signs, and a tap on the ground of locked plot 2 must not start a
    // purchase. The ground has a different name in each scene.
    tapAndSettle(player, partOf(player, home.scene == CURRENTSCENE::kFarm ? "tian" : "di", 2));
    EXPECT_FALSE(player.sees<GouMaiView>()) << "the hidden lock sign takes no touch";
    tapAndSettle(player, "shengji_guanbi");

    home.buyStarter(player, 1);
    EXPECT_NEAR(std::stoi(secondsShown(player, 1)), 20, 1);
}

TEST_P(FarmAndRanch, RefusesAnUpgradeThatIsOneCoinShort) {
    // The step from level 2 to 3 costs 800, so 799 is the largest sum that must be refused.
    Player player{afterTutorial({{"jinbi", 799}, {home.key(1, "_dengji"), 2}})};
    player.enter(home.scene);
    tapAndSettle(player, "shengji");
    tapAndSettle(player, partOf(player, "shengji", 1));
    const auto& panel = player.waitFor<ShengJiXinXiView>();
    EXPECT_EQ(panel.ui<Label>("shijian1").text(), "40");
    EXPECT_EQ(panel.ui<Label>("shijian2").text(), "20");
    EXPECT_EQ(pictureOf(panel.ui("queding")), "QX/UI/qianwangtishi/jbanniuhui.png");

    // The button still takes the tap; it closes the panel and shows the notice instead of
    // upgrading.
    tapAndSettle(player, "queding");
    EXPECT_TRUE(player.sees<GouMaiBuGouView>());
    EXPECT_FALSE(player.sees<ShengJiXinXiView>());
    EXPECT_EQ(player.saved(home.key(1, "_dengji")), 2);
    EXPECT_EQ(player.saved("jinbi"), 799);
}

TEST_P(FarmAndRanch, SendsGiftBoxesThatPayWhenCaught) {
    Player player{afterTutorial()};
    player.enter(home.scene);
    const auto boxIsInReach = [&] {
        // Looked up anew each time, since boxes come and go.
        const Node* box = player.find("liwuhe");
        return box && box->position().x > 500;
    };
    ASSERT_TRUE(player.waitUntil(boxIsInReach, 31));
    player.gallery(home.name + "/gift");
    ASSERT_TRUE(player.waitUntil([&] { return !player.find("liwuhe"); }, 12));
    EXPECT_TRUE(player.loops().empty());
    EXPECT_EQ(player.saved("jinbi", 1000), 1000);

    std::set<int> prizes;
    for (int box = 0; box < 12; ++box) {
        // The next box keeps away for at least 14.9 seconds after the last one is gone, then must
        // be in reach within another 16.
        player.wait(14.9);
        ASSERT_FALSE(player.find("liwuhe"));
        ASSERT_TRUE(player.waitUntil(boxIsInReach, 16));
        const int before = player.saved("jinbi", 1000);
        player.tap("liwuhe");
        prizes.insert(player.saved("jinbi") - before);
        EXPECT_TRUE(player.loops().empty());
    }
    // Twelve catches must yield all three prizes between them and no other amount.
    EXPECT_EQ(prizes, (std::set{30, 60, 100}));
}

TEST_P(FarmAndRanch, SurvivesWildRecordsAndAWildClock) {
    const int wild[] = {INT_MIN, INT_MAX, -1, 0, 99, INT_MAX - 1};
    SavedValues saved;
    for (int plot = 1; plot <= 6; ++plot) {
        saved[home.key(plot, "_open")] = 1;
        saved[home.key(plot, "_dengji")] = wild[plot - 1];
        // Shifted by one place against the other records, so that each plot mixes different
        // extremes. Plot 1, for example, pairs INT_MIN as its level with INT_MAX as its count of
        // events.
        saved[home.key(plot, "_shijian")] = wild[plot % 6];
        saved[home.timeKey(plot)] = wild[plot - 1];
        // Plot 4 would get 0, which means empty, so it takes 11, a kind beyond the ten crops on
        // sale.
        saved[home.kindKey(plot)] = plot == 4 ? 11 : wild[plot - 1];
    }
    Player player{afterTutorial(saved)};
    player.enter(home.scene);
    const auto percent = [&](int plot) {
        return partOf(player, "jindu", plot).child<ProgressBar>("bar").percent();
    };
    // Planted at INT_MIN, the plot is about 3.9 billion seconds old, more than an int can hold,
    // and must still count as ripe.
    EXPECT_EQ(percent(1), 100);
    EXPECT_EQ(percent(2), 0) << "planted in the future";
    player.gallery(home.name + "/wild");
    harvest(player, 1);
    speedUp(player, 2);
    player.wait(65);

    home.buyStarter(player, 1);
    player.skipClock(-86'400);
    // With the clock a day behind the planting, growth reads 0 and never goes below it.
    player.wait(1);
    EXPECT_EQ(percent(1), 0);
    EXPECT_FALSE(Rig::isShown(partOf(player, "jindu", 1).child("shouhuo")));

    // A century is 3,153,600,000 seconds, which alone exceeds an int; 365.0 makes the product a
    // double, so it cannot overflow.
    player.skipClock(100 * 365.0 * 86'400);
    player.wait(1);
    EXPECT_EQ(percent(1), 100);
    harvest(player, 1);
    home.buyStarter(player, 1);
    EXPECT_NEAR(std::stoi(secondsShown(player, 1)), 60, 1)
        << "growth still works when the clock has outgrown an int";
}

}  // namespace
}  // namespace tansyfold
