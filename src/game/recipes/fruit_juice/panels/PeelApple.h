#pragma once

#include "game/cooking/gestures/CarryGesture.h"

namespace tansyfold {

/// The peeler is moved about on the apple and takes off every piece of peel that it meets.
class PeelApple : public CarryGesture {
public:
    PeelApple(StepView& view, Next next);

private:
    void onGrab() override;
    void onCarry(Vec2 tip) override;
    void onRelease() override;
    void takeOff(Node& piece);

    Next next_;
    int peeled_ = 0;
};

}  // namespace tansyfold
