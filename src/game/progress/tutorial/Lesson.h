#pragma once

namespace tansyfold {

/// The steps of the main tutorial, in order. Most are named for the touch they wait for.
enum class Lesson {
    kNotStarted = 0,

    // The first customer and the first dish.
    kSeeFirstOrder = 1,
    kTapFirstDish = 2,
    kTapPotato = 3,
    kTapCookFirstDish = 4,
    kCookingFirstDish = 5,
    kSeeOvenGauge = 6,
    kTapOvenSwitch = 7,
    kFinishingFirstDish = 8,
    kServeFirstDish = 9,

    // The second customer, whose salad lacks a potato.
    kAwaitSecondCustomer = 10,  ///< Saved.
    kTapSecondDish = 11,
    kTapMissingPotato = 12,
    kGoToPanelOpening = 13,
    kConfirmGoToFarm = 14,

    // The farm.
    kEnteringFarm = 15,
    kTapPlot = 16,
    kSeedPanelOpening = 17,
    kTapSeed = 18,
    kConfirmSeed = 19,
    kTapHarvest = 20,
    kTapUpgradeMode = 21,
    kTapUpgradeSign = 22,
    kConfirmUpgrade = 23,
    kLeaveUpgradeMode = 24,
    kTapRestaurant = 25,

    // The salad.
    kEnteringRestaurant = 26,
    kTapSalad = 27,
    kTapSaladPotato = 28,
    kTapSaladCucumber = 29,
    kTapSaladCarrot = 30,
    kTapSaladEgg = 31,
    kTapCookSalad = 32,

    // Tasks and achievements.
    kTapTasks = 33,  ///< Saved.
    kTaskPanelOpening = 34,
    kCloseTasks = 35,
    kTapAchievements = 36,  ///< Saved.
    kAchievementPanelOpening = 37,
    kCloseAchievements = 38,

    kFinished = 39,  ///< Saved.
};

/// The short guide to the farm's care events.
enum class CareLesson { kNotStarted = 40, kShowing = 41, kFinished = 42 };

/// The short guide to the menu book.
enum class MenuLesson { kNotStarted = 43, kTapBook = 44, kSeeNewDish = 45, kCloseBook = 46, kFinished = 47 };

/// The short guide to the ranch.
enum class RanchLesson { kNotStarted = 48, kShowing = 49, kFinished = 50 };

}  // namespace tansyfold
