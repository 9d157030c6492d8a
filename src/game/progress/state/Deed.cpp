/*
 * Maps each deed to the achievement and tasks it advances, then passes the amount to their
 * managers. A section is written to the store after its counters have changed, and only if the
 * deed has counters in it.
 */
#include "game/progress/state/Deed.h"

#include <optional>
#include <vector>

#include "game/progress/achievements/ChengJiuManager.h"
#include "game/progress/state/LocalManager.h"
#include "game/progress/tasks/RenWuManager.h"

namespace tansyfold {
namespace {

struct Counters {
    Deed id;
    std::optional<Achievement> achievement;
    std::vector<Task> tasks;
};

const std::vector<Counters> kCounters = {
    {Deed::kDishCooked, Achievement::kDishesCooked, {Task::kCookFew, Task::kCookMany}},
    {Deed::kCustomerServed, std::nullopt, {Task::kServeFew, Task::kServeMany}},
    {Deed::kCropPlanted, Achievement::kCropsPlanted, {Task::kPlantFew, Task::kPlantMany}},
    {Deed::kAnimalPlaced, Achievement::kAnimalsPlaced, {Task::kRaiseFew, Task::kRaiseMany}},
    {Deed::kChefLevelReached, Achievement::kChefLevels},
    {Deed::kPlotImproved, Achievement::kPlotsImproved},
    {Deed::kPenImproved, Achievement::kPensImproved},
    {Deed::kDecorationBought, Achievement::kDecorationsBought},
    {Deed::kCoinsSpent, Achievement::kCoinsSpent, {Task::kSpendFew, Task::kSpendMany}},
};

}  // namespace

void countDeed(Deed deed, int amount) {
    // Every deed needs a row in the table, since the null that `findRecord` gives for a missing
    // one would be dereferenced here.
    const Counters& counters = *findRecord(kCounters, deed);
    if (counters.achievement) {
        ChengJiuManager::getInstance().changeChengJiu(*counters.achievement, amount);
        LocalManager::getInstance().writeLocal_ChengJiu();
    }
    if (!counters.tasks.empty()) {
        // Both tasks of a pair get the amount; `changeRenWu` ignores one that is not current.
        for (const Task task : counters.tasks) RenWuManager::getInstance().changeRenWu(task, amount);
        LocalManager::getInstance().writeLocal_RenWu();
    }
}

}  // namespace tansyfold
