#pragma once

#include "game/cooking/RecipeView.h"

namespace tansyfold {

/// The recipe for steak.
class NiuPaiView : public RecipeView {
public:
    NiuPaiView();
};

}  // namespace tansyfold
