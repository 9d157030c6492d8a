#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tansyfold {

/// Values that are always written together.
enum class SavedSection {
    kLanguage,
    kSound,
    kAchievements,
    kTasks,
    kDecorations,
    kDishes,
    kChefLevel,
    kPiggyBank,
    kIngredients,
    kFarm,
    kRanch,
    kCoins,
    kDay,
    kTutorial,
    kShortGuides,
    kCollection,
    kDailyRewards,
    kTrophies,
};

inline constexpr SavedSection kSectionsReadAtStart[] = {
    SavedSection::kLanguage,  SavedSection::kSound,       SavedSection::kAchievements,
    SavedSection::kTasks,     SavedSection::kDecorations, SavedSection::kDishes,
    SavedSection::kChefLevel, SavedSection::kPiggyBank,   SavedSection::kIngredients,
    SavedSection::kFarm,      SavedSection::kRanch,       SavedSection::kCoins,
    SavedSection::kDay,       SavedSection::kTutorial,    SavedSection::kShortGuides,
};

/// One key of the store, tied to the field of a manager that it stands for. A flag is 0 or 1.
struct SavedValue {
    std::string key;
    int whenAbsent = 0;
    std::function<int()> get;
    std::function<void(int)> set;
};

/// The one table of everything that is saved, which serves reading and writing alike.
std::vector<SavedValue> savedValues(SavedSection section);

}  // namespace tansyfold
