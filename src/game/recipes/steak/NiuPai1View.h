#pragma once

#include "game/cooking/board/BoardScreen.h"

namespace tansyfold {

/// Steak, first screen: the meat is pounded, and carrot, onion and broccoli are made ready on the board.
class NiuPai1View : public BoardScreen {
public:
    enum : GAME_STEP {
        kFetchSteak = 274,
        kPoundSteak = 275,
        kPlateSteak = 276,
        kFetchCarrot = 277,
        kSliceCarrot = 278,
        kPlateCarrot = 279,
        kPeelOnion = 280,
        kPlateOnion = 281,
        kFetchBroccoli = 282,
        kPickFlorets = 283,
        kEnd = 284,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    /// What the finished line of this tag does to the carrot.
    void sliceCarrot(int line);
    void dropFloret();
};

}  // namespace tansyfold
