#pragma once

#include "game/cooking/RecipeView.h"

namespace tansyfold {

/// The recipe for fried shrimp.
class ZhaXiaView : public RecipeView {
public:
    ZhaXiaView();
};

}  // namespace tansyfold
