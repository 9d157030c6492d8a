/*
 * Guards the stored form of the progress: the keys, the values of a new game, the way back after a
 * relaunch, and saves full of extreme numbers. held() reads what the managers have, newGame()
 * spells out what they should start with, and the tests compare the two key by key or as whole
 * maps. A new saved key in the sections read at start therefore has to be added to newGame() as
 * well.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/progress/coins/CunQianGuanManager.h"
#include "game/progress/coins/JinBiManager.h"
#include "game/progress/customers/GuKeManager.h"
#include "game/progress/days/DayView.h"
#include "game/progress/food/CaiLiaoManager.h"
#include "game/progress/food/CaiManager.h"
#include "game/progress/state/LocalManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "progress/Panels.h"

namespace tansyfold {
namespace {

/// What the managers hold now, by saved key.
SavedValues held() {
    SavedValues values;
    // The getters reach into the managers, so this shows the values in memory, whether or not they
    // have been written.
    for (const SavedSection section : kSectionsReadAtStart) {
        for (const SavedValue& value : savedValues(section)) values[value.key] = value.get();
    }
    return values;
}

/// Every key with the value of a new game, spelled out apart from the game's own table: a key that is renamed
/// there loses the players' saves.
SavedValues newGame() {
    SavedValues values;
    const auto add = [&](const std::string& prefix, int count, std::initializer_list<const char*> suffixes,
                         int value = 0) {
        for (int id = 1; id <= count; ++id) {
            for (const char* suffix : suffixes) values[prefix + std::to_string(id) + suffix] = value;
        }
    };
    add("chengjiu", 8, {"_num1", "_num2", "_num3"});
    add("renwu", 10, {"_num", "_shuaxin", "_lingqu"});
    add("zhuangxiu", 21, {"_open"});
    add("cai", 11, {"_num", "_open", "_open_effect", "_zhizuo"});
    // Later calls overwrite earlier ones, so the exceptions must follow the general line: dishes 1
    // and 2 get 1 here after all eleven got 0.
    add("cai", 2, {"_open_effect"}, 1);
    add("cailiao", 17, {"_num"});
    add("nongchang", 6, {"_zhongzi", "_zhongzi_time"});
    add("muchang", 6, {"_dongwu", "_dongwu_time"});
    for (const char* land : {"nongchang", "muchang"}) {
        add(land, 6, {"_open", "_open_effect", "_shijian"});
        add(land, 6, {"_dengji"}, 1);
        // Of the six plots just the first is open from the start.
        add(land, 1, {"_open"}, 1);
    }
    for (const char* group : {"men", "penzai", "qiang", "diban", "ditan", "chuang", "zhuoyi"}) {
        values[std::string("zhuangxiu_") + group] = 1;
    }
    SavedValues singles{{"language", 2},
                        {"sound_flag", 1},
                        {"dengji", 0},
                        {"liaoli", 0},
                        {"cunqianguan", 100},
                        {"jinbi", 1000},
                        {"day", 0},
                        {"xinshou", 0},
                        {"zhongzhi_xinshou", 40},
                        {"caidan_xinshou", 43},
                        {"muchang_xinshou", 48},
                        {"cailiao1_num", 20},
                        {"cailiao2_num", 10},
                        {"cailiao3_num", 10},
                        {"cailiao10_num", 10}};
    // Merging keeps the entries that singles already has, so cailiao1_num stays 20. Merged the
    // other way round, the zeros from above would win.
    singles.merge(values);
    return singles;
}

bool isFlag(const std::string& key) {
    // Flags come back from the store as 0 or 1, so tests that write other numbers have to treat
    // these keys apart.
    return key.ends_with("_open") || key.ends_with("_effect") || key.ends_with("_shuaxin") ||
           key.ends_with("_lingqu") || key == "sound_flag";
}

TEST(SavedState, AnEmptyStoreGivesANewGameWithThreeTasks) {
    Player player;
    SavedValues values = held();
    int tasks = 0;
    for (auto& [key, value] : values) {
        // Which tasks are drawn is random, so they are counted and set to 0 before the comparison
        // with the fixed table.
        if (key.ends_with("_shuaxin")) tasks += std::exchange(value, 0);
    }
    EXPECT_EQ(tasks, 3);
    EXPECT_EQ(values, newGame());
}

TEST(SavedState, EveryValueComesBackUnderItsOwnKeyAfterARelaunch) {
    Player player;
    SavedValues changed = newGame();
    int distinct = 100;
    // Every number is different, starting from 101, so two values that were swapped between keys
    // would show. Flags cannot be told apart this way.
    for (auto& [key, value] : changed) value = isFlag(key) ? 1 : ++distinct;
    changed["language"] = 9;
    // A new game has the sound on, so 0 is the value that proves it was stored.
    changed["sound_flag"] = 0;
    changed["renwu4_lingqu"] = 0;  // or new tasks would be drawn
    for (const SavedSection section : kSectionsReadAtStart) {
        // A key that newGame() lacks makes at() throw here instead of passing unnoticed.
        for (const SavedValue& value : savedValues(section)) value.set(changed.at(value.key));
    }

    using L = LocalManager;
    // The writers are called through member pointers, one after the other. A section without its
    // writer would keep old values in the store and fail the comparison below.
    for (const auto write :
         {&L::writeLocal_Language, &L::writeLocal_Sound, &L::writeLocal_ChengJiu, &L::writeLocal_RenWu,
          &L::writeLocal_ZhuangXiu, &L::writeLocal_Cai, &L::writeLocal_ShengJi, &L::writeLocal_CunQianGuan,
          &L::writeLocal_CaiLiao, &L::writeLocal_NongChang, &L::writeLocal_MuChang, &L::writeLocal_JinBi,
          &L::writeLocal_Day, &L::writeLocal_XinShou, &L::writeLocal_XinShou2}) {
        (L::getInstance().*write)();
    }
    player.frame();
    EXPECT_EQ(player.allSaved(), changed);
    player.relaunch();
    EXPECT_EQ(held(), changed);
}

TEST(SavedState, WhatANewGameHasCannotBeTakenAwayByTheStore) {
    Player player{afterConsent(
        {{"nongchang1_open", 0}, {"muchang1_open", 0}, {"cai2_open_effect", 0}, {"renwu4_shuaxin", 7}})};
    for (const char* key : {"nongchang1_open", "muchang1_open", "cai2_open_effect", "renwu4_shuaxin"}) {
        // The stored zeros are overruled for what a new game already has, and the 7 is read as a
        // plain 1.
        EXPECT_EQ(held().at(key), 1) << key;
    }
}

TEST(SavedState, TheTutorialResumesAtItsLastSavedStep) {
    Player player;
    int resumesAt = 0;
    for (int step = 1; step <= idOf(Lesson::kFinished); ++step) {
        XinShouManager::getInstance().setXinShouIndex(static_cast<Lesson>(step));
        // Progress is stored at these steps alone: at step 35 the save still says 33, and before
        // step 10 it says 0.
        if (step == 10 || step == 33 || step == 36 || step == 39) resumesAt = step;
        EXPECT_EQ(player.saved("xinshou"), resumesAt) << step;
    }
}

/// A test on a save that holds the same wild number under every key.
class WildSave : public testing::TestWithParam<int> {};

TEST_P(WildSave, LoadsUnchangedAndIsPlayedWithoutACrashOrAWrapAround) {
    const int wild = GetParam();
    SavedValues saved = newGame();
    for (auto& [key, value] : saved) value = wild;
    // Keeps the tutorial from taking over the screens, while the unclaimed task on the next line
    // prevents a new draw that would replace the wild values.
    saved["xinshou"] = idOf(Lesson::kFinished);
    saved["renwu1_lingqu"] = 0;
    Player player{afterConsent(saved)};
    for (const auto& [key, value] : held()) {
        if (isFlag(key)) continue;
        // Even the smallest int must load as it is; any limit is applied later, when the value is
        // used.
        EXPECT_EQ(value, saved.at(key)) << key;
    }

    using enum CURRENTSCENE;
    // The restaurant comes last because the buttons tapped next are used there.
    for (const CURRENTSCENE scene : {kWarehouse, kFarm, kRanch, kRestaurant}) {
        player.enter(scene);
        player.wait(35);
    }
    for (const char* button : {"caidan", "renwu", "chengjiu", "zhuangxiu", "cunqianguan"}) {
        tapAndSettle(player, button);
        tapAndSettle(player, "close");
    }

    // From here on, each call adds to a counter. At the largest int it has to stay there rather
    // than wrap to a negative number, which the comparison with the wild value would catch.
    CaiManager::getInstance().setZhiZuoCai(Dish::kSteak);
    CaiLiaoManager::getInstance().addZhiZuo();
    CaiManager::getInstance().changeCaiZhiZuo(Dish::kSteak);
    CaiManager::getInstance().addZhiZuo(true);
    GuKeManager::getInstance().setGuKeEnd(1);
    CunQianGuanManager::getInstance().addLiaoLi();
    JinBiManager::getInstance().addJinBi(500, nullptr);
    UiLayer::getInstance().open<DayView>();
    player.wait(8);
    for (const char* key :
         {"cai7_num", "cai7_zhizuo", "liaoli", "cunqianguan", "jinbi", "day", "chengjiu1_num1"}) {
        EXPECT_GE(player.saved(key), wild) << key;
    }
    // Cooking takes 10, so 99 becomes 89. A negative stock ends at 0 and the largest int at 99, so
    // the result is held between 0 and 99.
    EXPECT_EQ(player.saved("cailiao12_num"), wild < 0 ? 0 : wild == 99 ? 89 : 99);
}

// Both ends of int, a value just below zero and an ordinary 99 for comparison.
INSTANTIATE_TEST_SUITE_P(SavedState, WildSave,
                         testing::Values(std::numeric_limits<int>::min(), -1, 99,
                                         std::numeric_limits<int>::max()));

}  // namespace
}  // namespace tansyfold
