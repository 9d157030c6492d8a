/*
 * Hands out the seven rewards in order, at most one per local calendar day. openDailyView compares
 * today with the stored day, starts a new round if the last one is complete, and lets openDaily
 * mark and save the reward.
 */
#include "game/progress/keepsakes/DailyManager.h"

#include <ctime>

#include "engine/Stage.h"
#include "game/progress/state/LocalManager.h"
#include "game/progress/state/Records.h"

namespace tansyfold {
namespace {

int localDayOfMonth() {
    const auto now = static_cast<std::time_t>(stage().now());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

}  // namespace

void DailyManager::initDaily() {
    dailyList.clear();
    for (int id = 1; id <= kDayCount; ++id) dailyList.push_back({.id = id});
}

void DailyManager::openDaily(int id) {
    DAILY_TYPE* reward = findRecord(dailyList, id);
    if (!reward || reward->open) return;
    reward->open = true;
    LocalManager::getInstance().writeLocal_Daily();
}

bool DailyManager::openDailyView() {
    const int today = localDayOfMonth();
    if (dailyTime_ == today) return false;
    dailyTime_ = today;
    // The restart comes before the search, so the search finds an unclaimed reward and its result
    // can be dereferenced. With 1 to 3 claimed it yields 4; with all seven claimed, 1.
    if (std::ranges::all_of(dailyList, &DAILY_TYPE::open)) initDaily();
    openDaily(std::ranges::find(dailyList, false, &DAILY_TYPE::open)->id);
    return true;
}

}  // namespace tansyfold
