#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// What a care game earns for its plot. The game is a child of the scene that hands this in, and goes with
/// it.
struct CareReward {
    Callback hasten;  ///< Runs as soon as the game is won.
    Callback pay;     ///< Runs when its panel has closed.
};

}  // namespace tansyfold
