#pragma once

#include "game/cooking/board/BoardScreen.h"

namespace tansyfold {

/// Fried shrimp, first screen: four shrimps are peeled and a lettuce is shredded.
class ZhaXia1View : public BoardScreen {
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
    /// One more peeled shrimp drops on to the board.
    void addPeeledShrimp();
    /// What the finished line of this tag does to the lettuce.
    void shred(int line);
};

}  // namespace tansyfold
