#pragma once

#include "game/cooking/gestures/Gesture.h"

namespace tansyfold {

/// Pieces of skin or shell come off as the finger passes over them. The step passes at the lift after the
/// last.
class RubOff : public Gesture {
public:
    struct Options {
        std::string pieces;
        /// Where a hand swings from left to right until no piece is untouched. Empty for no hand.
        std::string hintOn;
        /// How long the hand waits for the food to come to rest.
        float hintDelay = 0;
        /// How many moves over a piece take it off. Its opacity counts them down.
        int rubs = 1;
        /// Played at most once in two seconds.
        std::string sound = kPeelingSound;
        /// How a piece leaves; `side` is -1 or 1 by chance. When empty it flies off the stage to that side.
        std::function<Action(float side)> leave;
        /// The progress bar that shows the share of pieces that are off. Empty for none.
        std::string bar = "jindutiao/bar";
        /// Where pieces overlap, a move takes only the first of them.
        bool onePerMove = false;
        std::function<void(Node& piece)> onPiece;
        Next next;
    };

    RubOff(StepView& view, Options options) : Gesture(view), options_(std::move(options)) {}

    /// How many of the pieces have not been rubbed yet.
    static int countOn(const Nodes& pieces);

    void start() override;
    bool press(const Touch&) override { return true; }
    void move(const Touch& touch) override;
    void lift(const Touch& touch) override;

private:
    bool holds(const Node& piece) const { return piece.opacity() > Node::kOpaque - options_.rubs; }
    void takeOff(Node& piece);

    Options options_;
};

}  // namespace tansyfold
