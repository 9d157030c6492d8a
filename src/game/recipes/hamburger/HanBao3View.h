#pragma once

#include "game/cooking/stove/StoveScreen.h"

namespace tansyfold {

/// Hamburger, third screen: the two patties are fried on both sides and stacked on a bun.
class HanBao3View : public StoveScreen {
public:
    enum : GAME_STEP {
        kAskForOil = 258,
        kPourOil = 259,
        kSwitchOn = 260,
        kAskForPatties = 261,
        kSlideInPatties = 262,
        kShowHeatPanel = 263,
        kTurnHeatUp = 264,
        kFryFirstSide = 265,
        kFlip = 266,
        kFrySecondSide = 267,
        kTurnHeatDown = 268,
        kSwitchOff = 269,
        kStack = 270,
        kAskForKetchup = 271,
        kSqueezeKetchup = 272,
        kEnd = 273,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    Clip turnPatty(int tag);
    void awaitSpatula();
    Clip liftPatty();
    Clip stackPatty();
    void bringKetchup();

    /// The patty that is on the spatula, or was last.
    int liftedTag_ = 0;
};

}  // namespace tansyfold
