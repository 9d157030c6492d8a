#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// The panel in which six grapes are skinned, halved and rid of their pips.
class GuoZhiPuTaoView : public StepPanel {
public:
    enum : GAME_STEP {
        kGrapeComes = 355,
        kSkin = 356,
        kHalve = 357,
        kLoosenPip = 358,
        kPipFlies = 359,
        kHalvesLeave = 360,
        kClose = 361,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void bringGrape();
    void awaitSkinning();
    void openGrape();

    int grapesDone_ = 0;
};

}  // namespace tansyfold
