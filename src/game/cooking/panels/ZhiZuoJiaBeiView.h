#pragma once

#include "game/cooking/panels/DishOfferView.h"

namespace tansyfold {

/// The panel that shows a finished dish, and offers a second batch of it for a video.
class ZhiZuoJiaBeiView : public DishOfferView {
public:
    void addShiPin() override;

private:
    void onRun() override;
};

}  // namespace tansyfold
