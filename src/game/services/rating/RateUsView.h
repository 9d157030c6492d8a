#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// The home screen's button that starts the host's rating action.
class RateUsView : public BaseView {
protected:
    void onRun() override;
};

}  // namespace tansyfold
