#pragma once

#include "game/progress/level/LevelUpPanel.h"

namespace tansyfold {

/// The level-up panel: the old level, the new one, and the dishes and ingredients that it brings.
class ShengJiView : public LevelUpPanel {
private:
    void onRun() override;
};

}  // namespace tansyfold
