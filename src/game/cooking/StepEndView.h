#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// The fanfare and confetti at the end of a cooking screen.
class StepEndView : public BaseView {
protected:
    void onRun() override;
};

}  // namespace tansyfold
