#pragma once

#include "game/cooking/gestures/CarryGesture.h"

namespace tansyfold {

/// Tongs turn the pieces of fish in the pan over, one at a time. The step passes at the lift after the last.
class TurnOver : public CarryGesture {
public:
    struct Options {
        std::string tongs;
        /// The raw pieces, and the fried ones that take their places: they are paired by tag.
        std::string raw;
        std::string fried;
        Next next;
    };

    TurnOver(StepView& view, Options options);

private:
    void onGrab() override;
    void onCarry(Vec2 tip) override;
    void onRelease() override;
    void turn(Node& piece);

    Options options_;
};

}  // namespace tansyfold
