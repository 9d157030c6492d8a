#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// The panel in which the bacon for the butter potato is cut up.
class HuangYouTuDouPeiGenView : public StepPanel {
protected:
    void onRun() override;
};

}  // namespace tansyfold
