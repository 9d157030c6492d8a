/*
 * Builds the fried shrimp recipe by passing its three screens, in playing order, to the base
 * class.
 */
#include "game/recipes/fried_shrimp/ZhaXiaView.h"

#include "game/recipes/fried_shrimp/ZhaXia1View.h"
#include "game/recipes/fried_shrimp/ZhaXia2View.h"
#include "game/recipes/fried_shrimp/ZhaXia3View.h"

namespace tansyfold {

ZhaXiaView::ZhaXiaView()
    : RecipeView({screen<ZhaXia1View>(), screen<ZhaXia2View>(), screen<ZhaXia3View>()}) {}

}  // namespace tansyfold
