#pragma once

#include "game/cooking/stove/StoveScreen.h"

namespace tansyfold {

/// Steak, third screen: the steak is fried on both sides, put on its plate and covered with the sauce.
class NiuPai3View : public StoveScreen {
public:
    enum : GAME_STEP {
        kAskForOil = 318,
        kPourOil = 319,
        kSwitchOn = 320,
        kAskForSteak = 321,
        kLaySteakIn = 322,
        kBringHeatPanel = 323,
        kTurnHeatUp = 324,
        kFryFirstSide = 325,
        kAskForFlip = 326,
        kFlip = 327,
        kFrySecondSide = 328,
        kTurnHeatDown = 329,
        kSwitchOff = 330,
        kServe = 331,
        kAskForSauce = 332,
        kPourSauce = 333,
        kEnd = 334,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void bringPlate();
    void awaitSpatula();
};

}  // namespace tansyfold
