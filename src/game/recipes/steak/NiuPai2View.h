#pragma once

#include "game/cooking/stove/StoveScreen.h"

namespace tansyfold {

/// Steak, second screen: the vegetables are boiled in a pot, and then the sauce is made in a wok.
class NiuPai2View : public StoveScreen {
public:
    /// In the order of play.
    enum : GAME_STEP {
        kAskForWater = 285,
        kPourWater = 286,
        kLightPot = 291,
        kAskForCarrot = 287,
        kTipInCarrot = 288,
        kAskForBroccoli = 289,
        kTipInBroccoli = 290,
        kBoil = 292,
        kPutOutPot = 293,
        kBringLadle = 294,
        kLadleOut = 295,

        kBringWok = 296,
        kLightWok = 297,
        kAskForOil = 298,
        kPourOil = 299,
        kAskForOnion = 300,
        kTipInOnion = 301,
        kStirOnion = 302,
        kBringSeasonings = 303,
        kAskForPepper = 304,
        kSprinklePepper = 305,
        kAskForSugar = 306,
        kSprinkleSugar = 307,
        kAskForWine = 308,
        kPourWine = 309,
        kAskForSoy = 310,
        kPourSoy = 311,
        kAskForSauceWater = 312,
        kPourSauceWater = 313,
        kLidOn = 314,
        kSimmer = 315,
        kPutOutWok = 316,
        kEnd = 317,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void decodePotStep();
    void boil();
    void awaitLadle();
    Clip takeVegetables();
    Clip plateVegetables();

    void decodeWokStep();
    void awaitSeasoning(const std::string& seasoning, Next next);
    /// The clips of the second half have a number of their own.
    std::string wokClip(const std::string& deed) const { return clipFile("2_" + deed); }
    void addToWok(const std::string& tray, const std::string& food, Clip manner, Next next);
    void simmer();
};

}  // namespace tansyfold
