#pragma once

#include "game/cooking/sink/SinkScreen.h"

namespace tansyfold {

/// Pan-fried salmon, first screen: the fillet is washed under the tap.
class JianSanWenYu1View : public SinkScreen {
public:
    enum : GAME_STEP {
        kFetchFillet = 162,
        kTapOn = 163,
        kWash = 164,
        kTapOff = 165,
        kEnd = 166,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    /// One move of the finger: the dirty fillet fades a little, and the clean one shows through.
    void rub();
};

}  // namespace tansyfold
