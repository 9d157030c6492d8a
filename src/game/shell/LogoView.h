#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// The logo screen. It asks the host for its splash, and stays until the host reports that closed.
class LogoView : public BaseView {
protected:
    void onRun() override;
};

}  // namespace tansyfold
