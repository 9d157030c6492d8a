#pragma once

#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "game/progress/state/Records.h"

namespace tansyfold {

/// The tasks come in pairs: an easy one, and a longer one that pays more.
enum class Task {
    kCookFew = 1,
    kCookMany = 2,
    kServeFew = 3,
    kServeMany = 4,
    kPlantFew = 5,
    kPlantMany = 6,
    kRaiseFew = 7,
    kRaiseMany = 8,
    kSpendFew = 9,
    kSpendMany = 10,
};

/// One task and the player's progress with it.
struct RENWU_TYPE {
    Task id{};
    int max = 0;
    int jiangLi = 0;  ///< The reward, in coins.
    int num = 0;
    bool lingQu = false;   ///< The reward has been claimed.
    bool shuaXin = false;  ///< It is one of the current three.

    /// The key of its text.
    std::string name() const { return "renwu" + std::to_string(idOf(id)); }
    bool isFinished() const { return num >= max; }
    bool isClaimable() const { return isFinished() && !lingQu; }
};

/// The ten tasks, of which three are current at a time.
class RenWuManager : public Singleton<RenWuManager> {
public:
    RenWuManager();

    std::vector<RENWU_TYPE> renWuList;

    std::vector<RENWU_TYPE> getCurrentRenWuList() const;
    bool areAllClaimed() const;
    /// Advances the task if it is current, up to its target. It does not save; `countDeed` does both.
    void changeRenWu(Task id, int amount);
    /// Marks a current task as claimed or not, and saves.
    void changeRenWuLingQu(Task id, bool claimed);
    /// Draws three new tasks and saves them, unless a current one is still unclaimed.
    void addRenWu();
};

}  // namespace tansyfold
