/*
 * Plays the child's game with a toddler snatching it: from a first launch, through the tutorial,
 * over a day's work, in single scenes and in recipes. Each test hands `forEachSeed` a lambda that
 * must launch first, since turns act on the child and toddler the launch creates. The check that
 * the game still plays comes from `forEachSeed`; only the recipe test adds an expectation of its
 * own.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/progress/tutorial/XinShouManager.h"
#include "game/progress/tutorial/XinShouQuanView.h"
#include "game/shell/MainLayer.h"
#include "whole_game/WithToddler.h"

namespace tansyfold {
namespace {

/// A chef of any level who is about to reach the next, with food to serve and the short guides still to come.
SavedValues midGame(std::uint64_t seed) {
    Random random(seed);
    constexpr int kCustomersNeeded[] = {5, 10, 30, 60, 80, 100, 100};
    const int level = random.below(std::size(kCustomersNeeded));
    // `liaoli` ends up 1 to 4 short of the level's threshold: 26 to 29 of 30 at level 2, and still
    // positive at level 0, with 1 to 4 of 5.
    SavedValues save{{"yinsi_agree", 1},
                     {"xinshou", idOf(Lesson::kFinished)},
                     {"dengji", level},
                     {"liaoli", kCustomersNeeded[level] - 1 - random.below(4)},
                     {"muchang5_open", level >= 2},
                     {"jinbi", random.below(3000)}};
    for (int dish = 1; dish <= idOf(Dish::kGrapeJuice); ++dish) {
        save[fmt::format("cai{}_num", dish)] = random.below(6);
        save[fmt::format("cai{}_zhizuo", dish)] = random.below(5);
    }
    for (int ingredient = 1; ingredient <= idOf(Ingredient::kGrape); ++ingredient) {
        // The draw runs from -20 to 119 before clamping, so about 15% of the ingredients land on 0
        // and another 15% on 99.
        save[fmt::format("cailiao{}_num", ingredient)] = std::clamp(random.below(140) - 20, 0, 99);
    }
    return save;
}

TEST_F(WithToddler, AFirstLaunchIsLeftPlayable) {
    forEachSeed(20, [this](Outset outset) {
        launch(std::move(outset));
        takeATurn(3000);
    });
}

TEST_F(WithToddler, TheTutorialIsFinishedInTurns) {
    forEachSeed(15, [this](Outset outset) {
        Child& child = launch(std::move(outset));
        const auto lesson = [] { return XinShouManager::getInstance().getXinShouIndex(); };
        takeTurnsUntil(
            [&] { return lesson() == Lesson::kFinished; },
            [&] { return fmt::format("{} {}", idOf(lesson()), child.sees<XinShouQuanView>() != nullptr); },
            [&] { quitNowAndThen(); });
    });
}

TEST_F(WithToddler, TheDaysWorkGoesOnInTurns) {
    forEachSeed(15, [this](Outset outset) {
        outset.saved = midGame(outset.seed);
        Child& child = launch(std::move(outset));
        // Each customer served makes a new situation, so the snatching goes on through the day
        // instead of ending once the first situation has had its three turns.
        takeTurnsUntil([&] { return child.served >= 12; },
                       [&] { return fmt::format("{} {}", child.served, idOf(currentScene())); },
                       [&] { quitNowAndThen(); });
    });
}

/// The toddler, let loose in each of the scenes outside the kitchen.
class ToddlerInScene : public WithToddler, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, ToddlerInScene,
                         testing::Values(idOf(CURRENTSCENE::kHome), idOf(CURRENTSCENE::kRestaurant),
                                         idOf(CURRENTSCENE::kWarehouse), idOf(CURRENTSCENE::kRanch),
                                         idOf(CURRENTSCENE::kFarm)),
                         testing::PrintToStringParamName());

TEST_P(ToddlerInScene, LeavesAGameThatCanBePlayedOn) {
    forEachSeed(10, [this](Outset outset) {
        outset.saved = midGame(outset.seed);
        Child& child = launch(std::move(outset));
        const auto scene = static_cast<CURRENTSCENE>(GetParam());
        for (int turn = 0; turn < 10; ++turn) {
            // The launch or the previous turn may leave the game in another scene. The child then
            // goes back, so that each turn starts in the scene under test.
            if (currentScene() != scene) {
                child.settle();
                child.enter(scene);
            }
            takeATurn(300);
        }
    });
}

/// The toddler, let loose in the recipe of each dish.
class ToddlerInRecipe : public WithToddler, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, ToddlerInRecipe, testing::Range(1, idOf(Dish::kGrapeJuice) + 1),
                         testing::PrintToStringParamName());

TEST_P(ToddlerInRecipe, TheDishIsFinishedInTurns) {
    forEachSeed(6, [this](Outset outset) {
        outset.saved = afterTutorial().saved;
        Child& child = launch(static_cast<Dish>(GetParam()), std::move(outset));
        takeTurnsUntil([] { return !isRecipe(currentScene()); },
                       [&] {
                           // The view and step are asked for only while a StepView is on show.
                           // Frames without one share the empty situation, and so its three turns.
                           if (!MainLayer::sceneView<StepView>()) return std::string();
                           return fmt::format("{} {}", typeid(child.view()).name(), child.step());
                       });
        // A video doubles the batch, and the toddler's last turn may have served some of it.
        const int portions = child.saved(fmt::format("cai{}_num", GetParam())) + child.saved("liaoli");
        // Serving moves a portion from one count to the other, so the sum holds: 10 made and 3
        // served is 7 + 3.
        EXPECT_THAT(portions, testing::AnyOf(5, 10));
    });
}

}  // namespace
}  // namespace tansyfold
