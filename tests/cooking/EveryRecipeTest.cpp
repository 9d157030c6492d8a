#include "game/cooking/panels/ZhiZuoJiaBeiView.h"
#include "game/recipes/butter_potato/HuangYouTuDou1View.h"
#include "game/recipes/potato_salad/TuDouShaLa1View.h"
#include "support/Cook.h"

namespace tansyfold {
namespace {

using StoveRecipe = testing::TestWithParam<Dish>;
INSTANTIATE_TEST_SUITE_P(, StoveRecipe,
                         testing::Values(Dish::kPotatoSalad, Dish::kCurryChicken, Dish::kFriedShrimp,
                                         Dish::kSalmon, Dish::kHamburger, Dish::kSteak),
                         [](const auto& dish) { return "Dish" + std::to_string(idOf(dish.param)); });

TEST_P(StoveRecipe, BurnsFromOneFlickOfTheSwitchToTheNext) {
    Cook cook{GetParam()};
    const auto flicks = [&] { return cook.heard(kSwitchSound) + cook.heard(kKnobSound); };
    for (int seen = 0; !cook.sees<ZhiZuoJiaBeiView>(); seen = flicks()) {
        cook.playUntil([&] { return flicks() > seen || cook.sees<ZhiZuoJiaBeiView>(); });
        EXPECT_EQ(cook.find("luzao_kai") != nullptr, flicks() % 2 == 1) << "at step " << cook.step();
    }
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
        ASSERT_FALSE(Cook::isShown(*both.front()));
        EXPECT_LT((cook.node("move_head").worldPosition() - both.back()->worldPosition()).length(), 1)
            << potatoes;
    }
}

}  // namespace
}  // namespace tansyfold
