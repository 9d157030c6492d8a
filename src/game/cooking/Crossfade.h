#pragma once

#include "game/cooking/NodeSets.h"

/// Food that changes as it is worked is a stack of pictures, each of which fades into the next.
namespace tansyfold {

/// The first layer that has not faded away. Null when only the last is left.
Node* layerBeingWorked(const Nodes& layers);

/// One move of the work: that layer loses `amount` of its opacity, and the next shows as much as it lacks.
void crossfadeMove(const Nodes& layers, int amount);

}  // namespace tansyfold
