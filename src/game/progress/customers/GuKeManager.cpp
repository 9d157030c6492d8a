/*
 * Tracks the customers of one restaurant day in a fixed set of records. A record is free while its
 * figure is 0, is filled when somebody comes in, and is marked as left when the dish is served.
 * The day's state is derived by scanning these records.
 */
#include "game/progress/customers/GuKeManager.h"

#include "game/progress/level/DengJiManager.h"
#include "game/progress/state/Deed.h"

namespace tansyfold {

int GuKeManager::getGuKeId() const {
    // Asking twice gives the same id until setGuKe stores a figure other than 0 in that record.
    const auto free = std::ranges::find(guKeList, 0, &GUKE_PRO::ren);
    return free == guKeList.end() ? 0 : free->id;
}

bool GuKeManager::getGuKeAllJinLai() const {
    return std::ranges::all_of(guKeList, [](const GUKE_PRO& customer) { return customer.ren > 0; });
}

bool GuKeManager::getGuKeAllLiKai() const {
    return std::ranges::all_of(guKeList, &GUKE_PRO::liKai);
}

void GuKeManager::setGuKe(int id, int ren, int zhuoZi, int yiZi, Dish cai) {
    GUKE_PRO* customer = findRecord(guKeList, id);
    if (!customer) return;
    customer->ren = ren;
    customer->zhuoZi = zhuoZi;
    customer->yiZi = yiZi;
    customer->cai = cai;
}

void GuKeManager::setGuKeEnd(int id) {
    if (GUKE_PRO* customer = findRecord(guKeList, id)) {
        customer->chi = true;
        customer->liKai = true;
        // The figure stays set, so this record is not handed out again before clearGuKe.
        customer->zhuoZi = 0;
        DengJiManager::getInstance().addLiaoLi();
    }
    countDeed(Deed::kCustomerServed);
}

void GuKeManager::clearGuKe() {
    guKeList.clear();
    // Ids start at 1 because getGuKeId returns 0 for no free record.
    for (int id = 1; id <= kCustomersPerDay; ++id) guKeList.push_back({.id = id});
}

}  // namespace tansyfold
