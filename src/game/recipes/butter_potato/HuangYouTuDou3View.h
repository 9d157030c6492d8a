#pragma once

#include "game/cooking/StepScreen.h"

namespace tansyfold {

/// Butter potato, third screen: the baked potato gets pepper, bacon and butter.
class HuangYouTuDou3View : public StepScreen {
public:
    enum : GAME_STEP {
        kPlateComes = 23,
        kAskForPepper = 24,
        kShakePepper = 25,
        kAskForBacon = 26,
        kBaconFalls = 27,
        kAskForButter = 28,
        kButterMelts = 29,
        kEnd = 30,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void bringPlate();
    void addBacon();
};

}  // namespace tansyfold
