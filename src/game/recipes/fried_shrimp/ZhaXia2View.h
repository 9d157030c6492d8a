#pragma once

#include "game/cooking/StepScreen.h"

namespace tansyfold {

/// Fried shrimp, second screen: two eggs are whisked, and each shrimp is coated in egg, flour and crumbs.
class ZhaXia2View : public StepScreen {
public:
    enum : GAME_STEP {
        kAskForFirstEgg = 138,
        kCrackFirstEgg = 139,
        kAskForSecondEgg = 140,
        kCrackSecondEgg = 141,
        kAskForMixer = 142,
        kLayOutBowls = 143,
        kTakeToEgg = 144,
        kDipInEgg = 145,
        kTakeToFlour = 146,
        kRollInFlour = 147,
        kTakeToCrumbs = 148,
        kRollInCrumbs = 149,
        kTakeToPlate = 150,
        kEnd = 151,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void awaitEgg(Next next);
    /// `egg` is 1 or 2.
    void crackEgg(int egg, Next next);
    void layOutBowls();
    /// Shows a shrimp being turned in `bowl`, where it then lies.
    void coat(const std::string& bowl, const std::string& deed, const char* sound, Next next);

    int shrimpsBegun_ = 0;
};

}  // namespace tansyfold
