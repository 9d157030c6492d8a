#pragma once

#include "game/cooking/gestures/CarryGesture.h"

namespace tansyfold {

/// The spatula turns over one raw patty each time it meets the pan. The step passes at the lift after the
/// last.
class FlipPatties : public CarryGesture {
public:
    FlipPatties(StepView& view, Next next);

private:
    void onGrab() override;
    void onCarry(Vec2 tip) override;
    void onRelease() override;
    /// The next patty to turn. Null when none is left.
    Node* rawPatty() const;

    Next next_;
};

}  // namespace tansyfold
