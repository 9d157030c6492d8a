#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// The panel in which a boiled egg is shelled and diced.
class TuDouShaLaJiDanView : public StepPanel {
public:
    enum : GAME_STEP { kShell = 65, kDice = 66 };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void bringKnife();
    void awaitDicing();
    /// At the first cut, the whole egg gives way to its pieces and their yolk.
    void openEgg();
    /// Parts the pieces that the line with this tag has cut.
    void partPieces(int tag);
};

}  // namespace tansyfold
