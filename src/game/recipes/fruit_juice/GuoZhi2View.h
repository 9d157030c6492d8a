#pragma once

#include "game/cooking/StepScreen.h"

namespace tansyfold {

/// Fruit juice, second screen: the fruit is cut up in a panel of its own and put into a bowl.
class GuoZhi2View : public StepScreen {
public:
    enum : GAME_STEP {
        kOntoBoard = 341,
        kIntoBowl = 362,
        kEnd = 363,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void openFruitPanel();
    void awaitBowlful();
};

}  // namespace tansyfold
