/*
 * Builds the hamburger recipe by handing its three screens to the base class in order.
 */
#include "game/recipes/hamburger/HanBaoView.h"

#include "game/recipes/hamburger/HanBao1View.h"
#include "game/recipes/hamburger/HanBao2View.h"
#include "game/recipes/hamburger/HanBao3View.h"

namespace tansyfold {

HanBaoView::HanBaoView()
    : RecipeView({screen<HanBao1View>(), screen<HanBao2View>(), screen<HanBao3View>()}) {}

}  // namespace tansyfold
