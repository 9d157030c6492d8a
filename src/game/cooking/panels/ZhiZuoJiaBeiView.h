#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// The panel that shows a finished dish, and offers a second batch of it for a video.
class ZhiZuoJiaBeiView : public SUIView {
public:
    /// Stocks the second batch and returns to the restaurant.
    void addShiPin();

protected:
    void onRun() override;

private:
    /// Shows the dish in its turning rays.
    void addXinXi();
};

}  // namespace tansyfold
