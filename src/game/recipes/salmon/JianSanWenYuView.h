#pragma once

#include "game/cooking/RecipeView.h"

namespace tansyfold {

/// The recipe for pan-fried salmon.
class JianSanWenYuView : public RecipeView {
public:
    JianSanWenYuView();
};

}  // namespace tansyfold
