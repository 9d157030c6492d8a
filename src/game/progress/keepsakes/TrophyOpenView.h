#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// Presents the trophy that was won last, for four seconds.
class TrophyOpenView : public BaseView {
public:
    bool onTouchBegan(const Touch&) override { return true; }

private:
    void onRun() override;
    void onJiangBei();
};

}  // namespace tansyfold
