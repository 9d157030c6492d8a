/*
 * Plays whole dishes through a simulated cook and checks things that the recipes have in common.
 * The first test runs once per listed dish and ties the burning stove to the number of switch
 * sounds heard so far. The others look at the hint hand: that it points at the potato still to be
 * done, and that a hand due later does not turn up once the player has gone to the restaurant.
 * Each cook is driven to a step first, since the hand depends on where the dish stands.
 */
#include "game/cooking/panels/ZhiZuoJiaBeiView.h"
#include "game/recipes/butter_potato/HuangYouTuDou1View.h"
#include "game/recipes/curry_chicken/GaLiJiRou2View.h"
#include "game/recipes/hamburger/HanBao3View.h"
#include "game/recipes/potato_salad/TuDouShaLa1View.h"
#include "support/Cook.h"

namespace tansyfold {
namespace {

using StoveRecipe = testing::TestWithParam<Dish>;
// The suite has an empty prefix, so a case is told apart by its suffix, which is built from the
// dish's id and must be unique.
INSTANTIATE_TEST_SUITE_P(, StoveRecipe,
                         testing::Values(Dish::kPotatoSalad, Dish::kCurryChicken, Dish::kFriedShrimp,
                                         Dish::kSalmon, Dish::kHamburger, Dish::kSteak),
                         [](const auto& dish) { return "Dish" + std::to_string(idOf(dish.param)); });

// The stove starts cold, so an odd number of flicks means lit and an even number means out. After
// three flicks, for example, the node luzao_kai must exist, and after the fourth it must be gone.
TEST_P(StoveRecipe, BurnsFromOneFlickOfTheSwitchToTheNext) {
    Cook cook{GetParam()};
    const auto flicks = [&] { return cook.heard(kSwitchSound) + cook.heard(kKnobSound); };
    // The count is taken again after each round, so every pass waits for a new flick or for the
    // closing panel. That panel also ends the loop.
    for (int seen = 0; !cook.sees<ZhiZuoJiaBeiView>(); seen = flicks()) {
        cook.playUntil([&] { return flicks() > seen || cook.sees<ZhiZuoJiaBeiView>(); });
        EXPECT_EQ(cook.find("luzao_kai") != nullptr, flicks() % 2 == 1) << "at step " << cook.step();
    }
    // Without this a dish that never touched the stove would pass, because zero flicks agree with
    // a missing flame.
    EXPECT_GE(flicks(), 2);
}

TEST(EveryRecipe, TheHandGoesToThePotatoThatIsLeft) {
    for (const auto& [dish, step, potatoes] :
         {std::tuple<Dish, GAME_STEP, const char*>{Dish::kButterPotato, HuangYouTuDou1View::kPeelSecond,
                                                   "pi/panzi/tudou"},
          {Dish::kPotatoSalad, TuDouShaLa1View::kPeelSecond, "qie/cailiao/tudou"}}) {
        Cook cook{dish};
        cook.playTo(step);
        const Nodes both = cook.view().nodes(potatoes);
        // The first potato must already be hidden, or the distance below would not show which of
        // the two the hand had chosen.
        ASSERT_FALSE(Cook::isShown(*both.front()));
        EXPECT_LT((cook.node("move_head").worldPosition() - both.back()->worldPosition()).length(), 1)
            << potatoes;
    }
}

TEST(EveryRecipe, AHandThatFallsDueAfterTheDishIsLeftIsNotShown) {
    // The dish goes on for 0.6 s under the loading cover. One cook waits to see when the step's hand comes by
    // itself; another leaves the dish a little before that.
    constexpr double kEarly = 0.25;
    // The first pair names its type, so that the braced pairs after it can convert to it.
    for (const auto& [dish, step] : {std::pair{Dish::kHamburger, kStepBuilt},
                                     {Dish::kHamburger, HanBao3View::kStack},
                                     {Dish::kCurryChicken, GaLiJiRou2View::kAskForWater}}) {
        SCOPED_TRACE(testing::Message() << "dish " << idOf(dish) << ", step " << step);
        const auto reachStep = [dish, step] {
            auto cook = std::make_unique<Cook>(dish);
            cook->playTo(step);
            return cook;
        };
        double due = 0;
        {
            // This cook lives only inside the block, so it is gone before the second one is built.
            const auto cook = reachStep();
            const double from = cook->journal().now;
            ASSERT_TRUE(cook->handShowsWithin("tool_head", 5));
            due = cook->journal().now - from;
        }
        // The second cook waits for the difference of the two, which has to be more than nothing.
        ASSERT_GT(due, kEarly);
        const auto cook = reachStep();
        // Leaving 0.25 s early puts the due moment inside the 0.6 s under the cover, where the
        // dish still runs and could show its hand.
        cook->wait(due - kEarly);
        ScreenManager::getInstance().changeScene(CURRENTSCENE::kRestaurant);
        EXPECT_FALSE(cook->handShowsWithin("tool_head", 4)) << "under the cover, or over the restaurant";
    }
}

TEST(EveryRecipe, AHandThatWaitsForAToolInTheFingerIsForgottenWhenTheDishIsLeft) {
    constexpr char kSpatula[] = "cailiao/muchan";
    Cook cook{Dish::kHamburger};
    cook.playTo(HanBao3View::kStack);
    // The spatula can be gripped only once it has come in past the right edge of the window.
    cook.waitUntil([&] { return cook.at(kSpatula).x < kPlainWindow.width; });
    cook.down(cook.at(kSpatula));
    cook.wait(2);
    ASSERT_TRUE(cook.inHand());
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kRestaurant);
    // The finger lifts 0.3 s into the 0.6 s of the cover, so the dish is still running when the
    // tool is let go, and that must not bring up the hand that was waiting.
    cook.wait(0.3);
    cook.up();
    EXPECT_FALSE(cook.handShowsWithin("tool_head", 4)) << "under the cover, or over the restaurant";
}

}  // namespace
}  // namespace tansyfold
