#pragma once

#include "game/shell/RootLayer.h"

namespace tansyfold {

/// The layer above the pop-ups that holds the tutorial's ring and bubble.
class XinShouLayer : public Node, public RootLayer<XinShouLayer> {};

}  // namespace tansyfold
