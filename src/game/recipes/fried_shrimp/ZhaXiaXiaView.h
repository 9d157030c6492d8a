#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// The panel in which the shell is rubbed off one shrimp.
class ZhaXiaXiaView : public StepPanel {
protected:
    void onRun() override;
};

}  // namespace tansyfold
