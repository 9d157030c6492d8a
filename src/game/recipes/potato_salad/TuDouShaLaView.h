#pragma once

#include "game/cooking/RecipeView.h"

namespace tansyfold {

/// The recipe for potato salad.
class TuDouShaLaView : public RecipeView {
public:
    TuDouShaLaView();
};

}  // namespace tansyfold
