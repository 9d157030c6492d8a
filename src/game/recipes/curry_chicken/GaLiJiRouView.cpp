/*
 * Puts the recipe together from its three screens, listed in the order of cooking: cutting,
 * boiling, then frying and serving.
 */
#include "game/recipes/curry_chicken/GaLiJiRouView.h"

#include "game/recipes/curry_chicken/GaLiJiRou1View.h"
#include "game/recipes/curry_chicken/GaLiJiRou2View.h"
#include "game/recipes/curry_chicken/GaLiJiRou3View.h"

namespace tansyfold {

GaLiJiRouView::GaLiJiRouView()
    : RecipeView({screen<GaLiJiRou1View>(), screen<GaLiJiRou2View>(), screen<GaLiJiRou3View>()}) {}

}  // namespace tansyfold
