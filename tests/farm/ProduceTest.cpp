/*
 * Covers what the plots produce: each crop and animal is bought, grown and harvested, and the
 * stalls, signs, pictures and sounds around them are compared with what level and time demand. The
 * estate opens all six plots with empty stocks, and expectBargains buys a round, ripens it and
 * harvests it. Because a round leaves its plots empty, a further round can use them again with the
 * same player.
 */
#include <gmock/gmock.h>

#include <map>

#include "farm/Homesteads.h"
#include "support/AtEveryWindow.h"
#include "support/Looking.h"

namespace tansyfold {
namespace {

using namespace farming;
using testing::UnorderedElementsAreArray;

/// Every plot open, at levels 1, 2, 3, 1, 2, 3.
SavedValues estate(const Homestead& home) {
    // The chef's level 5 unlocks every kind on sale, and 9000 coins are more than all the rounds
    // cost.
    SavedValues saved{{"dengji", 5}, {"jinbi", 9000}};
    for (int plot = 1; plot <= 6; ++plot) {
        saved[home.key(plot, "_open")] = 1;
        // Plot 5, for example, gets 4 % 3 + 1 = 2.
        saved[home.key(plot, "_dengji")] = (plot - 1) % 3 + 1;
    }
    // Starting from zero makes one harvest show as exactly 10.
    for (int ingredient = 1; ingredient <= 17; ++ingredient)
        saved["cailiao" + std::to_string(ingredient) + "_num"] = 0;
    return saved;
}

// Hidden children are passed over, as a group holds a sign for kinds that are not currently shown
// as well.
std::vector<int> shownTags(const Node& group) {
    std::vector<int> tags;
    for (const Node* child : group.children()) {
        if (child->visible()) tags.push_back(child->tag());
    }
    return tags;
}

struct Bargain {
    int kind;
    // Must suit the kind: on the ranch, kinds 6 and 7 live in the ponds, plots 5 and 6.
    int plot;
    int price;
    // The number in the "cailiao" record that the harvest fills; it differs from the kind, as when
    // crop 7 yields ingredient 14.
    int ingredient;
};

/// Buys each in its plot, lets all ripen, and checks what was paid and what comes in.
void expectBargains(Player& player, const Homestead& home, const std::vector<Bargain>& bargains,
                    const std::string& picture) {
    for (const Bargain& bargain : bargains) {
        const int coins = player.saved("jinbi");
        // A copy, because buyStarter buys the starterKind and the shared Homestead is constant.
        Homestead shop = home;
        shop.starterKind = bargain.kind;
        shop.buyStarter(player, bargain.plot);
        EXPECT_EQ(coins - player.saved("jinbi"), bargain.price) << "kind " << bargain.kind;
    }
    // After about 13 seconds even the plots of level 3, which take 20, are still growing.
    player.skipClock(12);
    player.wait(1.5);
    player.gallery(picture + "_growing");
    // Longer than the 60 seconds of level 1, the slowest, so every plot is ripe.
    player.skipClock(61);
    player.wait(1);
    player.gallery(picture + "_ripe");
    for (const Bargain& bargain : bargains) {
        harvest(player, bargain.plot);
        EXPECT_EQ(player.saved("cailiao" + std::to_string(bargain.ingredient) + "_num"), 10)
            << "kind " << bargain.kind;
    }
}

using FarmProduce = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(FarmProduce);

TEST_P(FarmProduce, EveryCropIsSoldGrownAndHarvested) {
    Player player{afterTutorial(estate(kFarm), GetParam())};
    player.enter(kFarm.scene);
    expectBargains(
        player, kFarm,
        {{1, 1, 30, 1}, {2, 2, 30, 2}, {3, 3, 30, 3}, {4, 4, 60, 4}, {5, 5, 50, 5}, {7, 6, 80, 14}},
        "farm/vegetables");
    // Grows the remaining four kinds in plots that the first round has emptied.
    expectBargains(player, kFarm, {{6, 1, 140, 7}, {8, 2, 80, 15}, {9, 3, 100, 16}, {10, 5, 100, 17}},
                   "farm/fruit");
    openStall(player, 1);
    player.gallery("farm/seeds");
    tapAndSettle(player, "close");
    tapAndSettle(player, "shengji");
    player.gallery("farm/upgrade_mode");
    tapAndSettle(player, partOf(player, "shengji", 1));
    player.gallery("farm/upgrade_panel");
}

TEST_P(FarmProduce, EveryAnimalIsSoldRaisedAndHarvested) {
    Player player{afterTutorial(estate(kRanch), GetParam())};
    player.enter(kRanch.scene);
    expectBargains(
        player, kRanch,
        {{1, 1, 250, 12}, {2, 2, 150, 13}, {3, 3, 200, 11}, {4, 4, 80, 9}, {6, 5, 100, 6}, {7, 6, 200, 8}},
        "ranch/herd");
    // Seven kinds do not fit into six plots, so the last land animal needs a round of its own.
    expectBargains(player, kRanch, {{5, 1, 50, 10}}, "ranch/hen");
    openStall(player, 1);
    player.gallery("ranch/land_stall");
    tapAndSettle(player, "close");
    openStall(player, 5);
    player.gallery("ranch/pond_stall");
}

TEST(FarmStalls, OfferWhatTheChefsLevelAllows) {
    struct Case {
        const Homestead& home;
        int chefLevel;
        int plot;
        std::vector<int> offered;
        std::vector<int> locked;
    };
    for (const Case& each : std::vector<Case>{{kFarm, 0, 1, {1, 2, 3}, {4, 5, 6, 7, 8, 9, 10}},
                                              {kFarm, 3, 1, {1, 2, 3, 4, 5, 7, 8}, {6, 9, 10}},
                                              {kRanch, 1, 1, {4, 5}, {1, 2, 3}},
                                              {kRanch, 2, 5, {6}, {7}}}) {
        // A ranch stall lists only the kinds that suit its plot, so plot 5 at level 2 offers 6,
        // locks 7 and shows no land animal.
        SCOPED_TRACE(each.home.name + " at level " + std::to_string(each.chefLevel));
        Player player{afterTutorial({{"dengji", each.chefLevel}, {each.home.key(each.plot, "_open"), 1}})};
        player.enter(each.home.scene);
        openStall(player, each.plot);
        player.gallery(each.home.name + "/stall_at_level_" + std::to_string(each.chefLevel));
        const Node& locks = player.node("suo");
        // Locks and prices are tagged with the kind they belong to, and each kind must show one or
        // the other.
        EXPECT_THAT(shownTags(locks), UnorderedElementsAreArray(each.locked));
        EXPECT_THAT(shownTags(player.node("jiage")), UnorderedElementsAreArray(each.offered));

        // Drops the sounds of entering and opening, so that only those after this point are
        // counted.
        player.journal().events.clear();
        tapAndSettle(player, *locks.findByTag(each.locked[0]));
        EXPECT_FALSE(player.find("queding"));
        tapAndSettle(player, "close");
        // The farm plays this sound once for the tap on the lock and the closing together; the
        // ranch stays silent.
        EXPECT_EQ(player.heard("doudou.mp3"), each.home.scene == kFarm.scene ? 1 : 0);
    }
}

TEST(FarmSigns, TellTheRankInChineseAndThePriceOnceItIsReached) {
    const std::map<int, std::vector<std::string>> signsByChefLevel{
        {1, {"300jin", "erji", "sanji", "siji", "wuji"}},
        {4, {"300jin", "500jin", "600jin", "600jin", "wuji"}},
        {5, {"300jin", "500jin", "600jin", "600jin", "800jin"}},
    };
    for (const auto& [level, signs] : signsByChefLevel) {
        // Plot 1 starts at level 3, the highest, for the check of its upgrade sign below.
        Player player{afterTutorial({{"language", 1}, {"dengji", level}, {"nongchang1_dengji", 3}})};
        player.enter(kFarm.scene);
        player.gallery("farm/chinese_signs_" + std::to_string(level));
        for (int plot = 2; plot <= 6; ++plot) {
            // The list begins with plot 2, so plot 6 reads signs[4].
            EXPECT_EQ(pictureOf(partOf(player, "jiesuo", plot)),
                      "QX/MC/shangsuopai_" + signs[plot - 2] + ".png");
        }
        EXPECT_EQ(pictureOf(partOf(player, "shengji", 1)), "QX/MC/shengjitubiao1.png");
    }
}

TEST(FarmCrop, PassesThroughItsThreePictures) {
    Player player{afterTutorial()};
    player.enter(kFarm.scene);
    plant(player, 1, NONGCHANG_TYPE::kCarrot);
    // Waits for the countdown to reach the given number, then a little longer for the picture to
    // follow. The calls must go in falling order, as the countdown does not return.
    const auto pictureAt = [&](const char* secondsLeft) {
        EXPECT_TRUE(player.waitUntil([&] { return secondsShown(player, 1) == secondsLeft; }, 61));
        player.wait(0.3);
        return pictureOf(partOf(player, "cai", 1).childAt(0));
    };
    EXPECT_EQ(pictureAt("31"), "QX/QX/zhongzhi_huluobo_1.png");
    // The second picture comes at half of the 60 seconds, between 31 and 30.
    EXPECT_EQ(pictureAt("30"), "QX/QX/zhongzhi_huluobo_2.png");
    player.wait(2);
    EXPECT_EQ(player.heard("QX/QX/bianhua.mp3"), 1);
    player.journal().events.clear();
    // At zero the crop still shows its second picture; the ripe one appears within the next
    // second, while the countdown stays at 0.
    EXPECT_EQ(pictureAt("0"), "QX/QX/zhongzhi_huluobo_2.png");
    player.wait(1);
    EXPECT_EQ(pictureAt("0"), "QX/QX/zhongzhi_huluobo_3.png");
    EXPECT_EQ(player.heard("wancheng.mp3"), 1);
}

TEST(FarmAnimals, CallOutEachAtItsOwnPace) {
    Player player{afterTutorial({{"muchang1_dongwu", 5},
                                 {"muchang5_open", 1},
                                 {"muchang5_dongwu", 7},
                                 {"muchang1_dongwu_time", kLaunchTime},
                                 {"muchang5_dongwu_time", kLaunchTime}})};
    player.enter(kRanch.scene);
    EXPECT_EQ(player.saved("muchang5_open_effect"), 1)
        << "the pond that comes with rank is announced when open";
    // Removes the sounds of the arrival, so that the calls are counted over the 70 seconds alone.
    player.journal().events.clear();
    player.wait(70);
    // Seven calls in 70 seconds are one in ten on average; the ten below are one in seven.
    EXPECT_EQ(player.heard("QX/MC/ji.mp3"), 7);
    EXPECT_EQ(player.heard("QX/MC/yuxia.mp3"), 10);
}

}  // namespace
}  // namespace tansyfold
