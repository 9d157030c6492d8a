#pragma once

#include "game/services/ads/RewardTaker.h"
#include "game/ui/SUIView.h"

namespace tansyfold {

/// The piggy bank's panel, which pays out the savings for a reward video.
class CunQianGuanView : public SUIView, public RewardTaker {
public:
    void onVideoReward() override { addShiPin(); }

private:
    void onRun() override;
    void addShiPin();
};

}  // namespace tansyfold
