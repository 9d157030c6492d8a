#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// The panel in which three strawberries lose their leaves and are halved. The knife may stay in the hand,
/// and is a shade short of opaque while it is there.
class GuoZhiCaoMeiView : public StepPanel {
public:
    enum : GAME_STEP {
        kBerryComes = 351,
        kCut = 352,
        kHalvesLeave = 353,
        kClose = 354,
    };

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void bringBerry();
    void awaitCuts();
    void cutAlong(int tag);
    void sendHalvesOff();

    int berriesCut_ = 0;
};

}  // namespace tansyfold
