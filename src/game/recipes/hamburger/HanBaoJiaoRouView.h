#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// The panel in which the pork for the hamburger is minced by turning a grinder's crank.
class HanBaoJiaoRouView : public StepPanel {
protected:
    void onRun() override;

private:
    void turnCrank();
    void grind();
    /// Sizes the bar, the mince and the pork that is left.
    void showProgress(float progress);
    float progress();
};

}  // namespace tansyfold
