#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// One of the three screens of a recipe.
class StepScreen : public StepView {
protected:
    /// How long a screen waits before its first step. The first screen is built behind the loading screen.
    static constexpr float kFirstScreenDelay = 2;
    static constexpr float kLaterScreenDelay = 1;

    /// Loads the screen's scene file, after which its clips are named.
    void loadScreen(const std::string& file);
    /// The file of the clip that shows a deed on this screen: "you" gives "..._you_animate.csb".
    std::string clipFile(const std::string& deed) const { return clipStem_ + "_" + deed + "_animate.csb"; }

    /// Shows `item` going into `vessel`, and then puts it back on the worktop. Unless `manner` says
    /// otherwise, the clip and the node that is left in the vessel have the item's own name.
    void playAddition(const std::string& item, const std::string& vessel, Clip manner, Next next);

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

private:
    std::string clipStem_;
};

}  // namespace tansyfold
