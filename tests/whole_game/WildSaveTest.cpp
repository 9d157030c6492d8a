/*
 * Starts the game from bad saves. One test puts a wild number under a single key, then walks
 * through the scenes and opens dialogs; it has no expectations, so getting to the end is what
 * passes. The other cuts short or garbles a real save file, and expects a new game with the
 * damaged bytes kept beside it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/progress/state/SavedState.h"
#include "player/Player.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

/// Every key that a launch reads.
std::vector<std::string> savedKeys() {
    // Not used by name, but it keeps a game running while the sections are listed. It is gone
    // before the caller starts a player of its own.
    const Player player;
    std::vector<std::string> keys;
    for (const SavedSection section : kSectionsReadAtStart) {
        for (const SavedValue& value : savedValues(section)) keys.push_back(value.key);
    }
    return keys;
}

/// A game well under way, in which every plot and pen is in use.
SavedValues busyGame() {
    SavedValues saved{{"dengji", 5}};
    for (int id = 1; id <= 6; ++id) {
        const std::string plot = "nongchang" + std::to_string(id);
        const std::string pen = "muchang" + std::to_string(id);
        saved.insert(
            {{plot + "_open", 1}, {plot + "_zhongzi", id}, {pen + "_open", 1}, {pen + "_dongwu", id}});
    }
    return saved;
}

/// A test on saves that hold a wild number under one key at a time.
class OneWildValue : public testing::TestWithParam<int> {};

TEST_P(OneWildValue, UnderAnyKeyIsSurvivedInEveryScene) {
    using enum CURRENTSCENE;
    for (const std::string& key : savedKeys()) {
        Outset outset = afterTutorial(busyGame());
        outset.saved[key] = GetParam();
        SCOPED_TRACE(key);
        Player player{outset};
        for (const CURRENTSCENE scene : {kHome, kWarehouse, kFarm, kRanch, kRestaurant}) player.enter(scene);
        for (const char* button : {"renwu", "chengjiu", "zhuangxiu", "caidan"}) {
            player.tap(button);
            player.wait(0.6);
            // A wild value may leave nothing to close, which is accepted.
            if (Node* close = player.find("close")) player.tap(*close);
            player.wait(0.6);
        }
    }
}

// 7 is one past the six plots and pens of `busyGame`, and 0 overwrites their `_open` flags of 1.
// The cases go by index, as a minus sign is not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(, OneWildValue,
                         testing::Values(std::numeric_limits<int>::min(), -1, 0, 7,
                                         std::numeric_limits<int>::max()));

TEST(DamagedSave, IsKeptByteForByteWhileANewGameIsPlayed) {
    const TempFolder folder;
    {
        Outset outset = afterTutorial(busyGame());
        outset.saveFile = folder / "whole.db";
        Player{outset}.enter(CURRENTSCENE::kRestaurant);
    }
    const std::string whole = folder.read("whole.db");
    Random random(1);
    std::string noise(whole.size(), '\0');
    for (char& byte : noise) byte = static_cast<char>(random.below(256));

    int number = 0;
    // The save must be longer than 100 bytes: below that, `size() - 100` wraps round and `substr`
    // returns it undamaged.
    for (const std::string& damaged :
         {whole.substr(0, 50), whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 100), noise,
          whole.substr(0, 100) + noise}) {
        const std::string name = std::to_string(++number) + ".db";
        folder.write(name, damaged);
        Outset outset = afterConsent();
        outset.saveFile = folder / name;
        Player player{outset};
        player.enter(CURRENTSCENE::kRestaurant);
        // The whole save held 5 here, so 0 shows that nothing of it was taken over.
        EXPECT_EQ(player.saved("dengji"), 0) << name;
        // Comparing inside EXPECT_TRUE keeps the raw bytes out of the failure message.
        EXPECT_TRUE(folder.read(name + ".damaged") == damaged) << name;
    }
}

}  // namespace
}  // namespace tansyfold
