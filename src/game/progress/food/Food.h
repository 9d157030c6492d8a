/*
 * Numbers the dishes and ingredients separately, with 0 standing for none in both. The ranges
 * overlap, so 5 is salmon as a Dish but an onion as an Ingredient; as scoped enums, the two cannot
 * be mixed without a cast.
 */
#pragma once

#include "game/progress/state/Records.h"

namespace tansyfold {

/// What the restaurant can serve.
enum class Dish {
    kNone = 0,
    kButterPotato = 1,
    kPotatoSalad = 2,
    kCurryChicken = 3,
    kFriedShrimp = 4,
    kSalmon = 5,
    kHamburger = 6,
    kSteak = 7,
    kAppleJuice = 8,
    kOrangeJuice = 9,
    kStrawberryJuice = 10,
    kGrapeJuice = 11,
};

/// What the warehouse can hold.
enum class Ingredient {
    kNone = 0,
    kPotato = 1,
    kCucumber = 2,
    kCarrot = 3,
    kLettuce = 4,
    kOnion = 5,
    kShrimp = 6,
    kBroccoli = 7,
    kFish = 8,
    kChicken = 9,
    kEgg = 10,
    kPork = 11,
    kBeef = 12,
    kMilk = 13,
    kApple = 14,
    kOrange = 15,
    kStrawberry = 16,
    kGrape = 17,
};

}  // namespace tansyfold
