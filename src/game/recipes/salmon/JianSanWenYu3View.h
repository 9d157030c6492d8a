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
    /// Shows an ingredient of `tray` going into the pan. Its node there, its node on the tray and, unless
    /// `clip` names a file, its clip share the name `food`.
    void addToPan(const std::string& tray, const std::string& food, Clip clip);
    /// Brings the thermometer in and lets it rise.
    void fry(float seconds, Next next);
    void serve();
};

}  // namespace tansyfold
