#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "game/progress/food/Food.h"
#include "game/progress/state/Records.h"
#include "game/shell/ScreenManager.h"

/// How dishes and ingredients appear in scene files, pictures and scenes.
namespace tansyfold {

/// A node that stands for a dish or an ingredient carries its id as its tag.
inline Dish dishOf(const Node& node) {
    return static_cast<Dish>(node.tag());
}
inline Ingredient ingredientOf(const Node& node) {
    return static_cast<Ingredient>(node.tag());
}

inline std::string numberedPicture(const std::string& prefix, int number) {
    return prefix + std::to_string(number) + ".png";
}

/// The dish as it stands on the dish bar and on a table.
inline std::string platePicture(Dish dish) {
    return numberedPicture("QX/CT/tiepai_caishi_", idOf(dish));
}

/// Everything else is grown on the farm.
constexpr bool comesFromRanch(Ingredient ingredient) {
    return ingredient == Ingredient::kShrimp ||
           (ingredient >= Ingredient::kFish && ingredient <= Ingredient::kMilk);
}

/// The recipe scenes follow the order of the dishes; the four juices share the last.
constexpr CURRENTSCENE recipeSceneOf(Dish dish) {
    if (dish >= Dish::kAppleJuice) return CURRENTSCENE::kFruitJuice;
    return static_cast<CURRENTSCENE>(idOf(CURRENTSCENE::kButterPotato) + idOf(dish) -
                                     idOf(Dish::kButterPotato));
}

}  // namespace tansyfold
