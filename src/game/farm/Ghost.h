#pragma once

#include "engine/nodes/Sprite.h"

namespace tansyfold {

/// Adds to `layer`, at a window point, a sprite with the picture of `model`. It drifts by `rise` while it
/// fades, and is then removed.
void addGhost(Node& layer, const Sprite& model, Vec2 point, float rise, float seconds);

}  // namespace tansyfold
