#pragma once

#include "game/services/ads/RewardTaker.h"
#include "game/ui/SUIView.h"

namespace tansyfold {

/// A panel that shows the dish being cooked and offers a batch of it for a video. Its other button goes on
/// without one.
class DishOfferView : public SUIView, public RewardTaker {
public:
    /// Stocks the batch and returns to the restaurant.
    virtual void addShiPin() = 0;

    void onVideoReward() override { addShiPin(); }

protected:
    /// Loads the scene file. `onward` names the button that declines the video.
    void loadOffer(const std::string& file, std::string_view onward, Callback onOnward);

private:
    /// Shows the dish in its turning rays.
    void addXinXi();
};

}  // namespace tansyfold
