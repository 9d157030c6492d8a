/*
 * Keeps the record of each dish and draws the menu from the dishes that the chef's level allows.
 * Single changes to a dish go through one helper that finds the record, applies the change and
 * saves, while drawing a menu rewrites the open flags of the whole list and saves once. Cooking
 * adds a batch to the chosen dish and may count as a deed.
 */
#include "game/progress/food/CaiManager.h"

#include "engine/Stage.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/state/Deed.h"
#include "game/progress/state/LocalManager.h"

namespace tansyfold {
namespace {

using enum Dish;

constexpr CAI_PRO kDishes[] = {
    {.id = kButterPotato, .unlockLevel = 0, .price = 30},
    {.id = kPotatoSalad, .unlockLevel = 0, .price = 80},
    {.id = kCurryChicken, .unlockLevel = 1, .price = 100},
    {.id = kFriedShrimp, .unlockLevel = 2, .price = 120},
    {.id = kSalmon, .unlockLevel = 3, .price = 150},
    {.id = kAppleJuice, .unlockLevel = 3, .price = 60},
    {.id = kOrangeJuice, .unlockLevel = 3, .price = 60},
    {.id = kStrawberryJuice, .unlockLevel = 4, .price = 80},
    {.id = kGrapeJuice, .unlockLevel = 5, .price = 80},
    {.id = kHamburger, .unlockLevel = 4, .price = 220},
    {.id = kSteak, .unlockLevel = 5, .price = 250},
};

constexpr int kMenuLength = 4;

}  // namespace

void CaiManager::initCai() {
    caiList.assign(std::begin(kDishes), std::end(kDishes));
}

template <class Change>
void CaiManager::changeAndSave(Dish id, Change change) {
    CAI_PRO* dish = findRecord(caiList, id);
    // An unknown id changes nothing and writes nothing.
    if (!dish) return;
    change(*dish);
    LocalManager::getInstance().writeLocal_Cai();
}

void CaiManager::changeCaiNum(Dish id, int delta) {
    changeAndSave(id, [delta](CAI_PRO& dish) { dish.num = saturatingAdd(dish.num, delta); });
}

void CaiManager::changeCaiOpenEffect(Dish id) {
    changeAndSave(id, [](CAI_PRO& dish) { dish.openEffect = true; });
}

void CaiManager::changeCaiZhiZuo(Dish id) {
    changeAndSave(id, [](CAI_PRO& dish) { dish.zhiZuo = saturatingAdd(dish.zhiZuo, 1); });
}

void CaiManager::initCaiOpen() {
    // A customer must always find something to order, whatever level a damaged save holds.
    const int level = std::max(DengJiManager::getInstance().getDengJi(), 0);
    // These pointers lead into caiList, so the list must not grow or shrink while the menu is
    // being drawn.
    std::vector<CAI_PRO*> candidates;
    for (CAI_PRO& dish : caiList) {
        // The previous menu has to be wiped first, because the draw below takes an open dish as
        // already picked.
        dish.open = false;
        if (dish.unlockLevel <= level) candidates.push_back(&dish);
    }

    const int count = static_cast<int>(candidates.size());
    // Levels 0 to 2 offer two, three and four dishes, so all of them open. Level 3 offers seven,
    // of which four are drawn.
    if (count <= kMenuLength) {
        for (CAI_PRO* dish : candidates) dish->open = true;
    } else {
        // A dish drawn twice does not count again, so the menu ends with four different dishes.
        // The loop can end because there are more candidates than places; with fewer it would run
        // forever.
        for (int picked = 0; picked < kMenuLength;) {
            CAI_PRO& dish = *candidates[stage().random().below(count)];
            if (!dish.open) ++picked;
            dish.open = true;
        }
    }
    LocalManager::getInstance().writeLocal_Cai();
}

std::vector<Dish> CaiManager::getCaiOpenList() const {
    std::vector<Dish> menu;
    // The menu comes out in the order of the dish table, not in the order of drawing.
    for (const CAI_PRO& dish : caiList) {
        if (dish.open) menu.push_back(dish.id);
    }
    return menu;
}

void CaiManager::addZhiZuo(bool counts) {
    // This already saves the dish's new count through changeAndSave.
    changeCaiNum(zhiZuoCai_, kPortionsPerBatch);
    zhiZuoCaiNum_ += kPortionsPerBatch;
    if (counts) countDeed(Deed::kDishCooked);
}

}  // namespace tansyfold
