#pragma once

#include "game/cooking/panels/DishOfferView.h"

namespace tansyfold {

/// The quick-cook panel: cook a well-known dish once more, or have it at once for a video.
///
/// It cannot be closed, because the ingredients have already been taken.
class CangKuKuaiSuView : public DishOfferView {
public:
    void addShiPin() override;

private:
    void onRun() override;
};

}  // namespace tansyfold
