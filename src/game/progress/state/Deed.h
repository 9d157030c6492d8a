#pragma once

namespace tansyfold {

/// Something the player does that tasks and achievements keep count of.
enum class Deed {
    kDishCooked,
    kCustomerServed,
    kCropPlanted,
    kAnimalPlaced,
    kChefLevelReached,
    kPlotImproved,  ///< Unlocked or upgraded.
    kPenImproved,   ///< Unlocked or upgraded.
    kDecorationBought,
    kCoinsSpent,
};

/// Advances the achievement and the tasks that count the deed, and saves them.
void countDeed(Deed deed, int amount = 1);

}  // namespace tansyfold
