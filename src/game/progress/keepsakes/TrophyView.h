#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// The trophy cabinet, whose trophies can be dragged anywhere and stay there. No screen of the game builds
/// it.
class TrophyView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    void showOpenTrophy();

    Vec2 lastTouch_;
};

}  // namespace tansyfold
