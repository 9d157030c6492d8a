#pragma once

#include "game/cooking/board/BoardScreen.h"

namespace tansyfold {

/// Pan-fried salmon, second screen: the fillet, a lemon and garlic are cut on the board.
class JianSanWenYu2View : public BoardScreen {
public:
    enum : GAME_STEP {
        kFetchFillet = 167,
        kCutFillet = 168,
        kPlateFillet = 169,
        kFetchLemon = 170,
        kCutLemon = 171,
        kPlateLemon = 172,
        kPrepareGarlic = 173,
        kEnd = 184,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    /// What the finished line of this tag does to the fillet.
    void cutFillet(int line);
    void halveLemon();
};

}  // namespace tansyfold
