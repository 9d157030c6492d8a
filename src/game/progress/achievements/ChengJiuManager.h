#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "game/progress/state/Records.h"

namespace tansyfold {

enum class Achievement {
    kDishesCooked = 1,
    kCropsPlanted = 2,
    kAnimalsPlaced = 3,
    kChefLevels = 4,
    kPlotsImproved = 5,
    kPensImproved = 6,
    kDecorationsBought = 7,
    kCoinsSpent = 8,
};

/// One achievement: three tiers, each of which counts from 0 once the one before it is done.
struct CHENGJIU_TYPE {
    static constexpr int kTierCount = 3;

    struct Tier {
        std::string name;  ///< The key of its text.
        int max = 0;
        int num = 0;
    };

    Achievement id{};
    std::array<Tier, kTierCount> tiers;

    /// How many tiers are done, which is also the index of the one that is counting.
    int tiersDone() const;
};

/// The eight achievements, and which of them have had a tier finished since the player last looked.
class ChengJiuManager : public Singleton<ChengJiuManager> {
public:
    ChengJiuManager();

    std::vector<CHENGJIU_TYPE> chengJiuList;

    CHENGJIU_TYPE getChengJiu(Achievement id) const;
    /// Advances the tier that is counting; a surplus is not carried on. It does not save; `countDeed` does
    /// both.
    void changeChengJiu(Achievement id, int amount);

    bool hasChengJiuNew() const { return !newlyFinished_.empty(); }
    bool isChengJiuNew(Achievement id) const;
    void clearChengJiuNew() { newlyFinished_.clear(); }

private:
    std::vector<Achievement> newlyFinished_;
};

}  // namespace tansyfold
