#pragma once

#include "engine/actions/Actions.h"

namespace tansyfold {

/// How far a leaf, a pip or a lid flies.
inline constexpr Vec2 kFlightUp{0, 400};
inline constexpr float kFlightSeconds = 0.5f;

// Ways of leaving for what is needed again. Each ends with the node hidden and back in its place.

/// Slides off the stage to the right.
Action passOn(float seconds);
/// Flies off while it fades.
Action flyAway(Vec2 offset = kFlightUp);

}  // namespace tansyfold
