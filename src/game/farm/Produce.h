#pragma once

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

}  // namespace tansyfold
