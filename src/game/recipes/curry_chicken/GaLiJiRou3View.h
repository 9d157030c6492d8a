#pragma once

#include "game/cooking/stove/StoveScreen.h"

namespace tansyfold {

/// Curry chicken, third screen: the curry is fried and simmered in a wok, and served on rice.
class GaLiJiRou3View : public StoveScreen {
public:
    enum : GAME_STEP {
        kSwitchOn = 103,
        kAskForOil = 104,
        kPourOil = 105,
        kAskForOnion = 106,
        kTipInOnion = 107,
        kAskForCarrot = 108,
        kTipInCarrot = 109,
        kStirVegetables = 110,
        kBringChicken = 111,
        kAskForChicken = 112,
        kTipInChicken = 113,
        kStirChicken = 114,
        kBringSeasonings = 115,
        kAskForSugar = 116,
        kSprinkleSugar = 117,
        kAskForSoy = 118,
        kPourSoy = 119,
        kAskForWater = 120,
        kPourWater = 121,
        kAskForCurry = 122,
        kLidOn = 123,
        kSimmer = 124,
        kSimmered = 125,
        kSwitchOff = 126,
        kLidOff = 127,
        kServe = 128,
        kEnd = 129,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void simmer();
    /// The curry boils over.
    void addShiBai();
    void finishSimmering();
    void awaitLadle();
    Clip takeCurry();
    Clip serveCurry();

    int scoopCount_ = 0;
};

}  // namespace tansyfold
