#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// Counts a finished restaurant day, shows its number for a moment, and starts the next. It has no buttons,
/// and as a pop-up it also keeps touches from any panel that was open when the day ended.
class DayView : public SUIView {
private:
    void onRun() override;
    void startNextDay();
};

}  // namespace tansyfold
