#pragma once

#include <span>

#include "game/shell/ScreenManager.h"

namespace tansyfold {

class ZhuUiView;

/// One button of the HUD.
struct HudButton {
    const char* name;
    /// Whether it shows in a scene, given that its part of the HUD does.
    bool (*showsIn)(CURRENTSCENE scene);
    /// The scale that its squash comes back to; 0 for a button that does not squash.
    float restScale;
    void (*press)(ZhuUiView& hud);
};

/// Every button, in the order in which they are offered a touch.
std::span<const HudButton> hudButtons();

}  // namespace tansyfold
