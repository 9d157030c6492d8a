#pragma once

#include "game/cooking/RecipeView.h"

namespace tansyfold {

/// The recipe for all four fruit juices.
class GuoZhiView : public RecipeView {
public:
    GuoZhiView();
};

}  // namespace tansyfold
