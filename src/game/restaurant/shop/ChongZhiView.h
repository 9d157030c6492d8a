#pragma once

#include "game/services/ads/RewardTaker.h"
#include "game/ui/SUIView.h"

namespace tansyfold {

/// The shop: four packs of ingredients and coins, one for a video and three for a touch.
class ChongZhiView : public SUIView, public RewardTaker {
public:
    /// Grants the video's pack.
    void addShiPin();
    void onVideoReward() override { addShiPin(); }

private:
    void onRun() override;
};

}  // namespace tansyfold
