#pragma once

#include "game/cooking/StepScreen.h"

namespace tansyfold {

/// Fruit juice, third screen: the fruit goes into the juicer, whose handle is turned until the glass is full.
class GuoZhi3View : public StepScreen {
public:
    enum : GAME_STEP {
        kOpenLid = 364,
        kFillJuicer = 365,
        kFruitFalls = 366,
        kLidCloses = 367,
        kCrank = 368,
        kEnd = 369,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void awaitPlate();
    void pourFruit();
    void closeLid();
    void awaitCranking();
    void crank();

    int turns_ = 0;
};

}  // namespace tansyfold
