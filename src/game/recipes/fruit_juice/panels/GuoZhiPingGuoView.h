#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// The panel in which the apple is peeled, laid on its side and quartered.
class GuoZhiPingGuoView : public StepPanel {
public:
    enum : GAME_STEP {
        kPeel = 342,
        kTurn = 343,
        kQuarter = 344,
        kClose = 345,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void awaitQuartering();
    void partPieces(int tag);
};

}  // namespace tansyfold
