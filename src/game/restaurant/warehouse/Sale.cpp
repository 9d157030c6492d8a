/*
 * Keeps a map of picked amounts per ingredient and redraws the panel's counts and coin total from
 * it after each change. Prices and stock are read afresh from CaiLiaoManager, so only the picks
 * are kept here. A sale pays the coins, lowers the stock, saves it and starts again from no picks.
 */
#include "game/restaurant/warehouse/Sale.h"

#include <algorithm>

#include "engine/nodes/Label.h"
#include "game/progress/coins/JinBiManager.h"
#include "game/progress/food/CaiLiaoManager.h"
#include "game/progress/state/LocalManager.h"
#include "game/restaurant/Dishes.h"

namespace tansyfold {

void Sale::addChuShouJiaGe(Node& panel) {
    for (const Node* tag : panel.child("jiage").children()) {
        tag->childAt<Label>(0).setNumber(CaiLiaoManager::getInstance().getCaiLiao(ingredientOf(*tag)).price);
    }
}

void Sale::addChuShouNum(Node& panel) {
    picked_.clear();
    addChuShouJiaGeZong(panel);
}

void Sale::change(Node& panel, Ingredient ingredient, int by) {
    const int inStock = CaiLiaoManager::getInstance().getCaiLiao(ingredient).num;
    // With 5 in stock and 4 picked, +3 gives min(7, 5) = 5; with 1 picked, -2 gives max(0, -1) =
    // 0.
    picked_[ingredient] = std::max(0, std::min(picked_[ingredient] + by, inStock));
    addChuShouJiaGeZong(panel);
}

int Sale::total() const {
    int coins = 0;
    for (const auto& [ingredient, count] : picked_) {
        coins += count * CaiLiaoManager::getInstance().getCaiLiao(ingredient).price;
    }
    return coins;
}

void Sale::addChuShouJiaGeZong(Node& panel) {
    for (const Node* row : panel.child("shu").children()) {
        // An ingredient not picked yet is entered in the map here with 0, which adds nothing to
        // the total.
        row->child("shu").childAt<Label>(0).setNumber(picked_[ingredientOf(*row)]);
    }
    panel.child<Label>("jinbi/num").setNumber(total());
}

void Sale::addChuShouDing(Node& panel) {
    if (total() < 1) return;
    JinBiManager::getInstance().addJinBi(total(), &panel.child("queding"));
    for (const auto& [ingredient, count] : picked_)
        CaiLiaoManager::getInstance().changeCaiLiao(ingredient, -count);
    LocalManager::getInstance().writeLocal_CaiLiao();
    // Clears the picks last, since the loop above still needs them.
    addChuShouNum(panel);
}

}  // namespace tansyfold
