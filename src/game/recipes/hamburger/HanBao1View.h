#pragma once

#include "game/cooking/stove/StoveScreen.h"

namespace tansyfold {

/// Hamburger, first screen: chopped onion is fried in a pan.
class HanBao1View : public StoveScreen {
public:
    enum : GAME_STEP {
        kAskForOil = 210,
        kPourOil = 211,
        kSwitchOn = 212,
        kAskForOnion = 213,
        kTipInOnion = 214,
        kShowHeatPanel = 215,
        kTurnHeatUp = 216,
        kStir = 217,
        kSwitchOff = 218,
        kEnd = 219,
    };

protected:
    void onRun() override;
    void decodeStep() override;
};

}  // namespace tansyfold
