#pragma once

#include "game/cooking/stove/StoveScreen.h"

namespace tansyfold {

/// Fried shrimp, third screen: the shrimps are deep-fried in a wok and lifted on to a plate with tongs.
class ZhaXia3View : public StoveScreen {
public:
    /// In the order of play, which at the end is not that of the numbers.
    enum : GAME_STEP {
        kSwitchOn = 152,
        kLight = 153,
        kTurnUpHeat = 154,
        kHeatOil = 155,
        kBringShrimps = 156,
        kAskForShrimps = 157,
        kFry = 158,
        kSwitchOff = 160,
        kServe = 159,
        kEnd = 161,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void awaitShrimps();
    void fry();
    void stopFrying();
    void awaitTongs();
    /// Closes or opens the tongs in the hand, and those at rest, which keep a load when put down.
    void pinch(bool closed);
};

}  // namespace tansyfold
