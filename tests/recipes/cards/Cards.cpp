/*
 * Pairs each dish with its gallery folder and the function that plays its steps, and finds the
 * pair by dish. The four juices share one function.
 */
#include "recipes/cards/Cards.h"

#include "player/Rig.h"

namespace tansyfold {
namespace {

constexpr Card kCards[] = {
    {Dish::kButterPotato, "butter_potato", playButterPotatoStep},
    {Dish::kPotatoSalad, "potato_salad", playPotatoSaladStep},
    {Dish::kCurryChicken, "curry_chicken", playCurryChickenStep},
    {Dish::kFriedShrimp, "fried_shrimp", playFriedShrimpStep},
    {Dish::kSalmon, "salmon", playSalmonStep},
    {Dish::kSteak, "steak", playSteakStep},
    {Dish::kHamburger, "hamburger", playHamburgerStep},
    {Dish::kAppleJuice, "apple_juice", playFruitJuiceStep},
    {Dish::kOrangeJuice, "orange_juice", playFruitJuiceStep},
    {Dish::kStrawberryJuice, "strawberry_juice", playFruitJuiceStep},
    {Dish::kGrapeJuice, "grape_juice", playFruitJuiceStep},
};

}  // namespace

// Searches by dish, so the table's order is free. The reference stays valid, as the table lives as
// long as the program; a dish without an entry ends in the throw.
const Card& cardOf(Dish dish) {
    for (const Card& card : kCards) {
        if (card.dish == dish) return card;
    }
    throw PlayError("there is no card for dish " + std::to_string(static_cast<int>(dish)));
}

}  // namespace tansyfold
