#pragma once

#include "game/progress/level/LevelUpPanel.h"

namespace tansyfold {

/// The panel for reaching the top level, which completes the game. Play goes on after it.
class TongGuanView : public LevelUpPanel {
private:
    void onRun() override;
};

}  // namespace tansyfold
