/*
 * Builds the recipe from its three screens, handed to RecipeView in the order of their numbers.
 */
#include "game/recipes/potato_salad/TuDouShaLaView.h"

#include "game/recipes/potato_salad/TuDouShaLa1View.h"
#include "game/recipes/potato_salad/TuDouShaLa2View.h"
#include "game/recipes/potato_salad/TuDouShaLa3View.h"

namespace tansyfold {

TuDouShaLaView::TuDouShaLaView()
    : RecipeView({screen<TuDouShaLa1View>(), screen<TuDouShaLa2View>(), screen<TuDouShaLa3View>()}) {}

}  // namespace tansyfold
