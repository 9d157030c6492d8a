#pragma once

#include "game/shell/RootLayer.h"
#include "game/ui/BaseView.h"

namespace tansyfold {

/// The layer above the HUD on which pop-up panels open.
class UiLayer : public BaseView, public RootLayer<UiLayer> {};

}  // namespace tansyfold
