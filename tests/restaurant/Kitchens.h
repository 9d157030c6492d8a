#pragma once

#include <string>

#include "game/restaurant/Dishes.h"
#include "player/Player.h"

/// Saved games that the restaurant's tests begin from.
namespace tansyfold {

/// `more`, and this many of every dish or of every ingredient that it does not mention.
inline SavedValues withPortions(int portions, SavedValues more = {}) {
    for (int id = 1; id <= idOf(Dish::kGrapeJuice); ++id)
        more.insert({"cai" + std::to_string(id) + "_num", portions});
    return more;
}

inline SavedValues withStock(int stock, SavedValues more = {}) {
    for (int id = 1; id <= idOf(Ingredient::kGrape); ++id)
        more.insert({"cailiao" + std::to_string(id) + "_num", stock});
    return more;
}

inline int savedStock(const Player& player, Ingredient ingredient) {
    return player.saved("cailiao" + std::to_string(idOf(ingredient)) + "_num");
}

}  // namespace tansyfold
