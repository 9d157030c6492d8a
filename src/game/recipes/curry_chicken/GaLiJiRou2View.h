#pragma once

#include "game/cooking/stove/StoveScreen.h"

namespace tansyfold {

/// Curry chicken, second screen: the chicken is boiled in a pot and ladled on to a plate.
class GaLiJiRou2View : public StoveScreen {
public:
    enum : GAME_STEP {
        kAskForWater = 94,
        kPourWater = 95,
        kAskForChicken = 96,
        kTipInChicken = 97,
        kSwitchOn = 98,
        kBoil = 99,
        kSwitchOff = 100,
        kLadleOut = 101,
        kEnd = 102,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void boil();
    void ladleOut();
    Clip takeChicken();
    Clip plateChicken();
};

}  // namespace tansyfold
