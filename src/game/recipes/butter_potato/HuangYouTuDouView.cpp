/*
 * Lists the three screens in cooking order; their step numbers run on from 2 to 30 without
 * overlapping.
 */
#include "game/recipes/butter_potato/HuangYouTuDouView.h"

#include "game/recipes/butter_potato/HuangYouTuDou1View.h"
#include "game/recipes/butter_potato/HuangYouTuDou2View.h"
#include "game/recipes/butter_potato/HuangYouTuDou3View.h"

namespace tansyfold {

HuangYouTuDouView::HuangYouTuDouView()
    : RecipeView({screen<HuangYouTuDou1View>(), screen<HuangYouTuDou2View>(), screen<HuangYouTuDou3View>()}) {
}

}  // namespace tansyfold
