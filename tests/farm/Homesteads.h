/*
 * Describes farm and ranch by the same set of values, so that one test body can serve both. Record
 * names are built from a prefix, the plot's number and a suffix, and buyStarter picks the purchase
 * that belongs to the scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "support/Farming.h"

namespace tansyfold {

/// The wall clock at which every test run begins.
inline constexpr int kLaunchTime = 1'800'000'000;

/// The farm or the ranch, for tests that hold for both.
struct Homestead {
    std::string name;
    CURRENTSCENE scene;
    std::string keyPrefix;
    std::string occupantSuffix;
    int starterKind;  ///< On sale from the start.
    int starterPrice;
    std::string starterStockKey;
    int speedUpPrice;
    std::string fillsKey;
    std::string improvementsKey;

    // On the farm, plot 2 with "_open" gives "nongchang2_open", and timeKey(2) gives
    // "nongchang2_zhongzi_time".
    std::string key(int plot, const std::string& suffix) const {
        return keyPrefix + std::to_string(plot) + suffix;
    }
    std::string kindKey(int plot) const { return key(plot, occupantSuffix); }
    std::string timeKey(int plot) const { return kindKey(plot) + "_time"; }

    // Buys whatever starterKind holds, so a copy with another kind can buy that one instead.
    void buyStarter(Player& player, int plot) const {
        if (scene == CURRENTSCENE::kFarm) return farming::plant(player, plot, NONGCHANG_TYPE{starterKind});
        farming::stock(player, plot, MUCHANG_TYPE{starterKind});
    }

    // Gives parameterized tests their readable names and must therefore print the bare name.
    friend std::ostream& operator<<(std::ostream& out, const Homestead& home) { return out << home.name; }
};

inline const Homestead kFarm{"farm", CURRENTSCENE::kFarm, "nongchang", "_zhongzi",       3,
                             30,     "cailiao3_num",      50,          "chengjiu2_num1", "chengjiu5_num1"};
inline const Homestead kRanch{"ranch", CURRENTSCENE::kRanch, "muchang", "_dongwu",        5,
                              50,      "cailiao10_num",      150,       "chengjiu3_num1", "chengjiu6_num1"};

inline std::string secondsShown(Player& player, int plot) {
    // The text is the bare number of seconds, which callers may pass to std::stoi.
    return farming::partOf(player, "jindu", plot).child<Label>("num").text();
}

}  // namespace tansyfold
