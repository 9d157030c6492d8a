#pragma once

#include "game/cooking/StepView.h"

namespace tansyfold {

/// A sub-screen that pops up over a cooking screen, takes every touch, and closes and reports once.
class StepPanel : public StepView {
public:
    void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

    bool onTouchBegan(const Touch& touch) override;

protected:
    /// How long a panel waits before its first step: the time it takes to pop up.
    static constexpr float kPanelDelay = 0.5f;

    /// Dims the screen below, then loads the scene file.
    void loadPanel(const std::string& file);
    /// Closes the panel; the screen that opened it goes on when it has gone.
    void finish();

private:
    std::function<void()> onClosed_;
};

}  // namespace tansyfold
