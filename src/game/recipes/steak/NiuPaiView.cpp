/*
 * Hands RecipeView the three screens of the steak recipe, listed in the order of play.
 */
#include "game/recipes/steak/NiuPaiView.h"

#include "game/recipes/steak/NiuPai1View.h"
#include "game/recipes/steak/NiuPai2View.h"
#include "game/recipes/steak/NiuPai3View.h"

namespace tansyfold {

NiuPaiView::NiuPaiView()
    : RecipeView({screen<NiuPai1View>(), screen<NiuPai2View>(), screen<NiuPai3View>()}) {}

}  // namespace tansyfold
