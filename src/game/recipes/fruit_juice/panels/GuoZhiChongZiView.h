#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// The panel in which the orange is cut up, and three of its slices are cut from their rind.
class GuoZhiChongZiView : public StepPanel {
public:
    enum : GAME_STEP {
        kCutUp = 346,
        kPiecesLeave = 347,
        kCutRind = 348,
        kSliceLeaves = 349,
        kClose = 350,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void partPieces(int tag);
    void sendPiecesOff();
    void bringSlice();
    void awaitRindCut();
    void sendSliceOff();

    int slicesDone_ = 0;
};

}  // namespace tansyfold
