/*
 * Builds the juice recipe from three screens, in playing order; each screen picks the chosen fruit
 * itself.
 */
#include "game/recipes/fruit_juice/GuoZhiView.h"

#include "game/recipes/fruit_juice/GuoZhi1View.h"
#include "game/recipes/fruit_juice/GuoZhi2View.h"
#include "game/recipes/fruit_juice/GuoZhi3View.h"

namespace tansyfold {

GuoZhiView::GuoZhiView()
    : RecipeView({screen<GuoZhi1View>(), screen<GuoZhi2View>(), screen<GuoZhi3View>()}) {}

}  // namespace tansyfold
