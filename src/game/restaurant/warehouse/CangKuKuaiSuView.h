#pragma once

#include "game/services/ads/RewardTaker.h"
#include "game/ui/SUIView.h"

namespace tansyfold {

/// The quick-cook panel: cook a well-known dish once more, or have it at once for a video.
///
/// It cannot be closed, because the ingredients have already been taken.
class CangKuKuaiSuView : public SUIView, public RewardTaker {
public:
    /// Stocks the batch and returns to the restaurant.
    static void addShiPin();
    void onVideoReward() override { addShiPin(); }

private:
    void onRun() override;
    void addXinXi();
};

}  // namespace tansyfold
