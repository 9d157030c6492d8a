#pragma once

#include "game/cooking/StepScreen.h"

namespace tansyfold {

/// Butter potato, first screen: two potatoes are peeled, quartered and laid on a tray lined with foil.
class HuangYouTuDou1View : public StepScreen {
public:
    enum : GAME_STEP {
        kPeelFirst = 2,
        kPeelSecond = 3,
        kQuarter = 4,
        kTrayComes = 5,
        kPullFoil = 6,
        kFoilUnrolls = 7,
        kCutFoil = 8,
        kFillTray = 9,
        kEnd = 10,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void awaitPotato(GAME_STEP next);
    /// Puts the next peeled potato on the board.
    void addTuDou();
    /// Parts the quarters that the line with this tag has cut.
    void addTuDouQie(int tag);
    void bringTray();
    void unrollFoil();
    void takeRollAway();
};

}  // namespace tansyfold
