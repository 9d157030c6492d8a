#pragma once

#include "game/cooking/RecipeView.h"

namespace tansyfold {

/// The recipe for butter potato.
class HuangYouTuDouView : public RecipeView {
public:
    HuangYouTuDouView();
};

}  // namespace tansyfold
