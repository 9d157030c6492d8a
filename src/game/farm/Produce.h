#pragma once

#include <string_view>

#include "game/progress/food/Food.h"

namespace tansyfold {

/// The crop on a plot of the farm. The values are saved.
enum class NONGCHANG_TYPE {
    kNone = 0,
    kPotato = 1,
    kCucumber = 2,
    kCarrot = 3,
    kLettuce = 4,
    kOnion = 5,
    kBroccoli = 6,
    kApple = 7,
    kOrange = 8,
    kStrawberry = 9,
    kGrape = 10,
};

/// The animal in a pen of the ranch. The values are saved.
enum class MUCHANG_TYPE {
    kNone = 0,
    kCattle = 1,
    kDairyCow = 2,
    kPig = 3,
    kChicken = 4,
    kHen = 5,
    kShrimp = 6,
    kFish = 7,
};

/// What there is to know about a crop or an animal.
template <class Kind>
struct Produce {
    Kind id;
    std::string_view stem;  ///< Its part of the names of its pictures or scene file.
    Ingredient yield;
    int price;
    std::string_view voice = {};
    int voiceSeconds = 0;  ///< How often an animal is heard.
};

/// A kind that does not exist, as a damaged save may hold, passes for a potato or a chicken that costs
/// nothing.
Produce<NONGCHANG_TYPE> produceOf(NONGCHANG_TYPE crop);
Produce<MUCHANG_TYPE> produceOf(MUCHANG_TYPE animal);

}  // namespace tansyfold
