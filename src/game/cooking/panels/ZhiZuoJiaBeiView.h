#pragma once

#include "game/services/ads/RewardTaker.h"
#include "game/ui/SUIView.h"

namespace tansyfold {

/// The panel that shows a finished dish, and offers a second batch of it for a video.
class ZhiZuoJiaBeiView : public SUIView, public RewardTaker {
public:
    /// Stocks the second batch and returns to the restaurant.
    void addShiPin();

    /// Leaving in the moment before the reward would forfeit it.
    void onRewardDue() override { rewardDue_ = true; }
    void onVideoReward() override { addShiPin(); }
    bool onTouchBegan(const Touch& touch) override { return rewardDue_ || SUIView::onTouchBegan(touch); }

protected:
    void onRun() override;

private:
    /// Shows the dish in its turning rays.
    void addXinXi();

    bool rewardDue_ = false;
};

}  // namespace tansyfold
