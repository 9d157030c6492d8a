#pragma once

#include "game/cooking/RecipeView.h"

namespace tansyfold {

/// The recipe for the hamburger.
class HanBaoView : public RecipeView {
public:
    HanBaoView();
};

}  // namespace tansyfold
