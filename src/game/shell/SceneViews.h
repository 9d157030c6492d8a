#pragma once

#include "game/shell/ScreenManager.h"

namespace tansyfold {

/// Builds the view that a scene shows; null for a scene without one.
std::unique_ptr<Node> makeSceneView(CURRENTSCENE scene);

}  // namespace tansyfold
