#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// The week of daily rewards, with a stamp on each that is claimed. No screen of the game builds it.
class DailyView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void initFlag();
};

}  // namespace tansyfold
