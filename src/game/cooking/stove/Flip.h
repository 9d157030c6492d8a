#pragma once

#include "game/cooking/gestures/CarryGesture.h"

namespace tansyfold {

/// A spatula or tongs turn the pieces in the pan over, one at a time. The step passes at the lift after the
/// last.
class Flip : public CarryGesture {
public:
    struct Options {
        std::string tool;
        Carry carry;
        /// Completes the carried tool.
        std::function<void(Node& copy)> onGrab;
        /// The pieces to turn. Each is hidden as its turn begins.
        std::string raw;
        /// The tool takes the next piece anywhere over the pan, instead of the one that it touches.
        bool inOrder = false;
        /// Gives the clip of a piece's turn, which is played while the carried tool is hidden.
        std::function<Clip(Node& piece)> turn;
        Next next;
    };

    Flip(StepView& view, Options options);

private:
    void onGrab() override;
    void onCarry(Vec2 tip) override;
    void onRelease() override;

    /// The piece that the tool turns with its tip there. Null for none.
    Node* pieceAt(Vec2 tip) const;

    Options options_;
};

}  // namespace tansyfold
