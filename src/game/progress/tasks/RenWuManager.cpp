/*
 * Keeps progress on a fixed set of tasks. `addRenWu` marks three as current, `changeRenWu` counts
 * toward those alone, and once `changeRenWuLingQu` has marked all of them claimed, `addRenWu` may
 * draw again.
 */
#include "game/progress/tasks/RenWuManager.h"

#include "engine/Stage.h"
#include "game/progress/state/LocalManager.h"

namespace tansyfold {
namespace {

constexpr RENWU_TYPE kTasks[] = {
    {.id = Task::kCookFew, .max = 3, .jiangLi = 200},
    {.id = Task::kCookMany, .max = 5, .jiangLi = 400},
    {.id = Task::kServeFew, .max = 10, .jiangLi = 200},
    {.id = Task::kServeMany, .max = 20, .jiangLi = 400},
    {.id = Task::kPlantFew, .max = 3, .jiangLi = 300},
    {.id = Task::kPlantMany, .max = 6, .jiangLi = 500},
    {.id = Task::kRaiseFew, .max = 3, .jiangLi = 300},
    {.id = Task::kRaiseMany, .max = 6, .jiangLi = 500},
    {.id = Task::kSpendFew, .max = 1000, .jiangLi = 800},
    {.id = Task::kSpendMany, .max = 2000, .jiangLi = 1000},
};

/// The table is cut into stretches of these lengths, and one task is drawn from each.
constexpr int kDrawnFrom[] = {3, 3, 4};

}  // namespace

RenWuManager::RenWuManager() : renWuList(std::begin(kTasks), std::end(kTasks)) {}

std::vector<RENWU_TYPE> RenWuManager::getCurrentRenWuList() const {
    std::vector<RENWU_TYPE> current;
    std::ranges::copy_if(renWuList, std::back_inserter(current), &RENWU_TYPE::shuaXin);
    return current;
}

bool RenWuManager::areAllClaimed() const {
    // True as well when no task is current, which lets `addRenWu` make the first draw.
    return std::ranges::all_of(getCurrentRenWuList(), &RENWU_TYPE::lingQu);
}

void RenWuManager::changeRenWu(Task id, int amount) {
    RENWU_TYPE* task = findRecord(renWuList, id);
    if (task && task->shuaXin) task->num = std::min(saturatingAdd(task->num, amount), task->max);
}

void RenWuManager::changeRenWuLingQu(Task id, bool claimed) {
    RENWU_TYPE* task = findRecord(renWuList, id);
    if (!task || !task->shuaXin || task->lingQu == claimed) return;
    task->lingQu = claimed;
    LocalManager::getInstance().writeLocal_RenWu();
}

void RenWuManager::addRenWu() {
    if (!areAllClaimed()) return;
    // Clears progress, claims and current marks of all tasks; otherwise the last three would stay
    // current beside the new ones.
    std::ranges::copy(kTasks, renWuList.begin());
    int first = 0;
    for (const int length : kDrawnFrom) {
        // The stretches cover indexes 0 to 2, 3 to 5 and 6 to 9, so the lengths must add up to the
        // table's size. Draws of 2, 0 and 3 pick indexes 2, 3 and 9.
        renWuList[first + stage().random().below(length)].shuaXin = true;
        first += length;
    }
    LocalManager::getInstance().writeLocal_RenWu();
}

}  // namespace tansyfold
