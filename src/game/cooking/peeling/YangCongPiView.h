#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// The panel in which an onion is trimmed, halved, skinned and sliced.
class YangCongPiView : public StepPanel {
public:
    enum : GAME_STEP {
        kTrimEnds = 376,
        kTurn = 377,
        kHalve = 378,
        kHalvesPart = 379,
        kPullSkin = 380,
        kSlice = 381,
        kEnd = 382,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void trimEnd(int tag);
    void turnOnion();
    void partHalves();
    void offerSkin();
    /// The slice that the hand over a half of the onion points at.
    Node& guidedSlice(int half);
    void removeGuide(int half);
};

}  // namespace tansyfold
