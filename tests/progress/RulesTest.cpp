/*
 * Checks the rules of progress on the managers themselves, with hardly any panel involved: menus,
 * ingredients, customers, chef levels, spending and tasks. A test sets a state through the save or
 * a setter, calls the managers as the game would, and reads the result from them or from the
 * stored values. The tasks named by withTasks matter, since progress is counted for current tasks
 * and the others must stay at 0. Random draws are repeated many times, so that the sets of results
 * can be compared whole.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/progress/achievements/ChengJiuManager.h"
#include "game/progress/coins/CunQianGuanManager.h"
#include "game/progress/coins/JinBiManager.h"
#include "game/progress/customers/GuKeManager.h"
#include "game/progress/food/CaiLiaoManager.h"
#include "game/progress/food/CaiManager.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/state/DataManager.h"
#include "game/progress/tasks/RenWuManager.h"
#include "progress/Panels.h"

namespace tansyfold {
namespace {

TEST(Menu, HoldsEveryUnlockedDishUpToFourAndThenADrawOfFour) {
    Player player;
    // Indexed by level; the sets add up. Level 0 has 2 dishes and serves both, level 2 has 4 and
    // serves all, and level 3 has 7, from which 4 are drawn.
    const std::set<int> unlockedAt[] = {{1, 2}, {3}, {4}, {5, 8, 9}, {6, 10}, {7, 11}, {}};
    std::set<int> unlocked;
    for (int level = 0; level <= DengJiManager::kTopLevel; ++level) {
        DengJiManager::getInstance().setDengJi(level);
        unlocked.insert(unlockedAt[level].begin(), unlockedAt[level].end());
        std::set<int> served;
        // Forty draws make it very unlikely that an unlocked dish is missing by chance, which the
        // comparison with the full set needs.
        for (int day = 0; day < 40; ++day) {
            CaiManager::getInstance().initCaiOpen();
            const std::vector<Dish> menu = CaiManager::getInstance().getCaiOpenList();
            ASSERT_EQ(menu.size(), std::min<std::size_t>(unlocked.size(), 4)) << level;
            for (const Dish dish : menu) served.insert(idOf(dish));
        }
        EXPECT_EQ(served, unlocked) << level;
    }
}

TEST(Menu, NoDishIsOfferedBeforeItsIngredients) {
    Player player;
    for (const CAI_PRO& dish : CaiManager::getInstance().caiList) {
        EXPECT_FALSE(CaiLiaoManager::needsOf(dish.id).empty()) << idOf(dish.id);
        for (const ZHIZUO_PRO& need : CaiLiaoManager::needsOf(dish.id)) {
            // An ingredient may arrive at the same level as the dish, but not later.
            EXPECT_LE(CaiLiaoManager::getInstance().getCaiLiao(need.caiLiaoId).unlockLevel, dish.unlockLevel);
        }
    }
}

TEST(Cooking, TakesTheNeedsStocksFivePortionsAndCountsOnlyWhenToldTo) {
    Player player{afterTutorial(withTasks({1, 4, 7}, {{"cailiao1_num", 25}, {"cailiao2_num", 3}}))};
    CaiManager& dishes = CaiManager::getInstance();
    dishes.setZhiZuoCai(Dish::kPotatoSalad);
    CaiLiaoManager::getInstance().addZhiZuo();
    // Both calls stock five portions, giving 10. The flag decides whether the cooking counts for
    // tasks and achievements, so those stand at 1.
    dishes.addZhiZuo(true);
    dishes.addZhiZuo(false);

    EXPECT_EQ(dishes.getZhiZuoCaiNum(), 10);
    // Ingredient 1 falls by 10, from 25 to 15. Ingredient 2 had just 3 and stops at 0 instead of
    // going negative. Task 2 is not current and gains nothing.
    for (const auto& [key, value] : SavedValues{{"cailiao1_num", 15},
                                                {"cailiao2_num", 0},
                                                {"cailiao10_num", 0},
                                                {"cai2_num", 10},
                                                {"chengjiu1_num1", 1},
                                                {"renwu1_num", 1},
                                                {"renwu2_num", 0}}) {
        EXPECT_EQ(player.saved(key, -1), value) << key;
    }
}

TEST(Customers, ADayHoldsTenAndEndsWhenAllAreServed) {
    // Level 4 asks for 80 customers, so the ten served here stay in the count without bringing a
    // new level.
    Player player{afterTutorial(withTasks({3, 4, 7}, {{"dengji", 4}}))};
    GuKeManager& roster = GuKeManager::getInstance();
    for (int id = 1; id <= 10; ++id) {
        EXPECT_FALSE(roster.getGuKeAllJinLai());
        EXPECT_EQ(roster.getGuKeId(), id);
        roster.setGuKe(id, 1, 2, 1, Dish::kSalmon);
    }
    EXPECT_TRUE(roster.getGuKeAllJinLai());
    // An id of 0 means that nobody is left to come in; clearing the roster starts again at 1.
    EXPECT_EQ(roster.getGuKeId(), 0);
    for (int id = 1; id <= 10; ++id) {
        EXPECT_FALSE(roster.getGuKeAllLiKai());
        roster.setGuKeEnd(id);
    }
    EXPECT_TRUE(roster.getGuKeAllLiKai());
    EXPECT_EQ(roster.getGuKe(4).zhuoZi, 0);
    for (const char* key : {"liaoli", "renwu3_num", "renwu4_num"}) EXPECT_EQ(player.saved(key), 10) << key;
    roster.clearGuKe();
    EXPECT_EQ(roster.getGuKeId(), 1);
}

TEST(ChefLevel, EachLevelAsksItsNumberOfCustomersAndBringsItsRewards) {
    Player player{afterTutorial()};
    DengJiManager& chef = DengJiManager::getInstance();
    // One row for each level in order, starting from 0. The rows cannot be moved or run alone,
    // since each one continues from the level that the row before it reached.
    struct Level {
        int customers, piggyPerDish, piggyBase, medalsAfter, pondAfter;
    };
    for (const Level& level : {Level{5, 5, 100, 1, 0},
                               {10, 5, 200, 1, 1},
                               {30, 10, 300, 2, 1},
                               {60, 10, 400, 2, 1},
                               {80, 15, 600, 2, 1},
                               {100, 20, 800, 3, 1}}) {
        const int from = chef.getDengJi();
        SCOPED_TRACE(from);
        // Collecting resets the bank to the base of the level and one dish adds its share: 100 + 5
        // = 105 at level 0.
        CunQianGuanManager::getInstance().addLingQu();
        CunQianGuanManager::getInstance().addLiaoLi();
        EXPECT_EQ(player.saved("cunqianguan"), level.piggyBase + level.piggyPerDish);

        for (int served = 0; served < level.customers; ++served) {
            // Checked before the customer is counted, so 3 of 10 gives 30, and full progress is
            // not seen here because the last customer already brings the next level.
            ASSERT_NEAR(chef.getShengJiJinDu(), 100.0 * served / level.customers, 0.01);
            chef.addLiaoLi();
        }
        EXPECT_EQ(player.saved("dengji"), from + 1);
        EXPECT_EQ(ChengJiuManager::getInstance().getChengJiu(Achievement::kChefLevels).tiersDone(),
                  level.medalsAfter);
        EXPECT_EQ(player.saved("muchang5_open"), level.pondAfter);
    }
    // At the top there is nothing left to reach: the level holds and the progress reads 100.
    for (int served = 0; served < 200; ++served) chef.addLiaoLi();
    EXPECT_EQ(player.saved("dengji"), DengJiManager::kTopLevel);
    EXPECT_EQ(chef.getShengJiJinDu(), 100);
}

TEST(Spending, StopsAtATasksTargetAndCarriesNoSurplusIntoTheNextTier) {
    Player player{afterTutorial(withTasks({1, 4, 10}))};
    // Spending does not check the balance, so 1000 - 3500 - 40 gives -2540. Task 10 stops at its
    // target of 2000, whereas the first achievement tier takes all 3500 and the second begins with
    // the next 40.
    JinBiManager::getInstance().xiaoFeiJinBi(3500, nullptr);
    JinBiManager::getInstance().xiaoFeiJinBi(40, nullptr);
    for (const auto& [key, value] : SavedValues{{"jinbi", -2540},
                                                {"renwu10_num", 2000},
                                                {"renwu9_num", 0},
                                                {"chengjiu8_num1", 3500},
                                                {"chengjiu8_num2", 40}}) {
        EXPECT_EQ(player.saved(key, -1), value) << key;
    }
}

TEST(Tasks, AreKeptWhileOneIsUnclaimedAndThenDrawnOneFromEachStretch) {
    Player player{afterTutorial(
        withTasks({2, 5, 9}, {{"renwu2_lingqu", 1}, {"renwu5_lingqu", 1}, {"renwu9_num", 70}}))};
    RenWuManager& tasks = RenWuManager::getInstance();
    EXPECT_EQ(tasks.getCurrentRenWuList().back().num, 70);

    std::set<int> drawn[3];
    for (int round = 0; round < 60; ++round) {
        for (const RENWU_TYPE& task : tasks.getCurrentRenWuList()) tasks.changeRenWuLingQu(task.id, true);
        tasks.addRenWu();
        const std::vector<RENWU_TYPE> current = tasks.getCurrentRenWuList();
        ASSERT_EQ(current.size(), 3u);
        for (int row = 0; row < 3; ++row) {
            drawn[row].insert(idOf(current[row].id));
            // A task that is drawn again must start from 0 and not from its earlier count.
            EXPECT_EQ(current[row].num, 0);
        }
    }
    EXPECT_EQ(drawn[0], (std::set{1, 2, 3}));
    EXPECT_EQ(drawn[1], (std::set{4, 5, 6}));
    EXPECT_EQ(drawn[2], (std::set{7, 8, 9, 10}));
}

TEST(InstalledPackages, AreSplitWithoutEmptyPiecesAndAddUp) {
    Player player;
    DataManager& data = DataManager::getInstance();
    data.getStringVector(",a,,b,", ",");
    data.getStringVector("", ",");
    data.getStringVector("c::a", "::");
    // The list grows from call to call: ",a,,b," leaves a and b, and "c::a" adds c and a second a,
    // because duplicates are kept.
    EXPECT_EQ(data.getStringVector("d,e", ""), (std::vector<std::string>{"a", "b", "c", "a", "d,e"}));
}

}  // namespace
}  // namespace tansyfold
