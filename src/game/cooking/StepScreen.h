#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// One of the three screens of a recipe.
class StepScreen : public StepView {
protected:
    /// How long a screen waits before its first step. The first screen is built behind the loading screen.
    static constexpr float kFirstScreenDelay = 2;
    static constexpr float kLaterScreenDelay = 1;

    /// Opens a sub-screen on this screen; `next` follows when it has closed. `args` are the panel's own.
    template <class Panel, class... Args>
    Panel& openPanel(Next next, Args&&... args) {
        Panel& panel = open<Panel>(std::forward<Args>(args)...);
        panel.setOnClosed([this, next = std::move(next)] { proceed(next); });
        return panel;
    }

    /// The end of the first two screens: the fanfare, and the HUD's next button.
    void endScreen();
    /// The end of the last: the fanfare, and a little later the recipe goes to this screen's step.
    void endRecipe();
};

}  // namespace tansyfold
