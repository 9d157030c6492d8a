#pragma once

#include "game/services/ads/RewardTaker.h"
#include "game/ui/BaseView.h"

namespace tansyfold {

/// The panel after a spoilt step: skip the step for coins or for a video, or start the recipe again.
class ShiBaiView : public BaseView, public RewardTaker {
public:
    explicit ShiBaiView(Callback onSkip) : onSkip_(std::move(onSkip)) {}

    /// Sets the price of the skip.
    void addXinXi(int price);
    /// Skips the step and closes the panel. A second call does nothing.
    void addTiaoGuo();

    bool onTouchBegan(const Touch& touch) override;
    void onVideoReward() override { addTiaoGuo(); }

protected:
    void onRun() override;

private:
    void buySkip();

    Callback onSkip_;
    int jiaGe_ = 0;
    bool skipped_ = false;
};

}  // namespace tansyfold
