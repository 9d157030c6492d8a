#pragma once

#include "game/cooking/StepScreen.h"

namespace tansyfold {

/// Fried shrimp, first screen: four shrimps are peeled and a lettuce is shredded.
class ZhaXia1View : public StepScreen {
public:
    enum : GAME_STEP {
        kPeelFirst = 130,
        kPeelSecond = 131,
        kPeelThird = 132,
        kPeelFourth = 133,
        kPlateShrimps = 134,
        kFetchLettuce = 135,
        kShredLettuce = 136,
        kEnd = 137,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void awaitShrimp(GAME_STEP next);
    /// One more peeled shrimp drops on to the board.
    void addPeeledShrimp();
    /// What the finished line of this tag does to the lettuce.
    void shred(int line);
};

}  // namespace tansyfold
