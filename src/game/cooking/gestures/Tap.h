#pragma once

#include "game/cooking/gestures/Gesture.h"

namespace tansyfold {

/// A press on a node. It acts at the lift, wherever the finger is by then.
class Tap : public Gesture {
public:
    /// Where the tapping hand points.
    enum class Hand { kNone, kAtCentre, kAtPosition };

    struct Options {
        std::string node;
        /// Makes a small node easier to hit (see `Gesture::touches`).
        float reach = 0;
        Hand hand = Hand::kAtCentre;
        /// The hand goes at the press, not at the lift.
        bool handGoesOnPress = false;
        std::string sound;
        Next next;
    };

    Tap(StepView& view, Options options) : Gesture(view), options_(std::move(options)) {}

    void start() override;
    bool press(const Touch& touch) override;
    void lift(const Touch& touch) override;

private:
    Options options_;
};

}  // namespace tansyfold
