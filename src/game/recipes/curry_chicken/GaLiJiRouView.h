#pragma once

#include "game/cooking/RecipeView.h"

namespace tansyfold {

/// The recipe for curry chicken.
class GaLiJiRouView : public RecipeView {
public:
    GaLiJiRouView();
};

}  // namespace tansyfold
