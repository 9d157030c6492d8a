#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// Counts a finished restaurant day, shows its number for a moment, and starts the next.
class DayView : public BaseView {
public:
    bool onTouchBegan(const Touch&) override { return true; }

private:
    void onRun() override;
    void startNextDay();
};

}  // namespace tansyfold
