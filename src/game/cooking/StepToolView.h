#pragma once

#include "game/cooking/Moves.h"
#include "game/cooking/Step.h"
#include "game/ui/trays/ToolView.h"

namespace tansyfold {

/// A tray of tools that is at one step of cooking at a time.
class StepToolView : public ToolView {
public:
    GAME_STEP getStep() const { return step_; }
    /// Stores the step and runs `decodeStep` at once.
    void changeStep(GAME_STEP step) {
        step_ = step;
        decodeStep();
    }
    /// Tells the player that a tool has no use just now.
    void addClickNOAction(Node& tool) { wobble(tool); }

protected:
    virtual void decodeStep() {}

private:
    GAME_STEP step_ = kStepBuilt;
};

}  // namespace tansyfold
