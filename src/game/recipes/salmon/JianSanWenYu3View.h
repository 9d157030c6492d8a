#pragma once

#include "game/cooking/stove/StoveScreen.h"

namespace tansyfold {

/// Pan-fried salmon, third screen: the fish is fried with garlic, turned, seasoned and served.
class JianSanWenYu3View : public StoveScreen {
public:
    enum : GAME_STEP {
        kAskForOil = 185,
        kPourOil = 186,
        kSwitchOn = 187,
        kAskForGarlic = 188,
        kTipInGarlic = 189,
        kStirGarlic = 190,
        kAskForFish = 191,
        kTipInFish = 192,
        kBringHeatPanel = 193,
        kTurnHeatUp = 194,
        kFryFirstSide = 195,
        kBringSeasonings = 196,
        kTurnFish = 197,
        kAskForWine = 198,
        kPourWine = 199,
        kAskForPepper = 200,
        kSprinklePepper = 201,
        kAskForLemon = 202,
        kSqueezeLemon = 203,
        kAskForSalt = 204,
        kSprinkleSalt = 205,
        kFrySecondSide = 206,
        kSwitchOff = 207,
        kServe = 208,
        kEnd = 209,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void awaitTongs();
    /// The clip that turns a raw piece, after which the fried one with its tag lies in its place.
    Clip turnPiece(const Node& piece);
    void serve();
};

}  // namespace tansyfold
