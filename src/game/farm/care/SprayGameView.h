#pragma once

#include "game/farm/care/ToolGameView.h"

namespace tansyfold {

/// The care game with the sprayer, whose nozzle makes pests drop.
class SprayGameView : public ToolGameView {
protected:
    SprayGameView(CareReward reward, const char* sceneFile, const char* pests);

private:
    void clear(Sprite& pest) override;
};

}  // namespace tansyfold
