/*
 * Hands RecipeView the three screens of the pan-fried salmon recipe, listed in the order 1, 2, 3.
 */
#include "game/recipes/salmon/JianSanWenYuView.h"

#include "game/recipes/salmon/JianSanWenYu1View.h"
#include "game/recipes/salmon/JianSanWenYu2View.h"
#include "game/recipes/salmon/JianSanWenYu3View.h"

namespace tansyfold {

JianSanWenYuView::JianSanWenYuView()
    : RecipeView({screen<JianSanWenYu1View>(), screen<JianSanWenYu2View>(), screen<JianSanWenYu3View>()}) {}

}  // namespace tansyfold
