#pragma once

#include "game/cooking/gestures/Gesture.h"

namespace tansyfold {

/// A finger that came down on a node is moved about, and every move counts: a mixer, a crank, washing.
/// The step passes at the first lift after the work is done.
class Scrub : public Gesture {
public:
    struct Options {
        std::string node;
        std::function<void()> onPress;
        /// Called for every move, also when the work is done.
        std::function<void()> onMove;
        /// Called for each move until the work is done.
        std::function<void(const Touch&)> onStroke;
        std::function<void()> onLift;
        std::function<bool()> isDone;
        Next next;
    };

    Scrub(StepView& view, Options options) : Gesture(view), options_(std::move(options)) {}

    bool press(const Touch& touch) override {
        if (!firstTouched(view().nodes(options_.node), touch.location)) return false;
        if (options_.onPress) options_.onPress();
        return true;
    }
    void move(const Touch& touch) override {
        if (armed() && options_.onMove) options_.onMove();
        if (armed() && !options_.isDone()) options_.onStroke(touch);
    }
    void lift(const Touch&) override {
        if (options_.onLift) options_.onLift();
        if (options_.isDone()) pass(options_.next);
    }

private:
    Options options_;
};

}  // namespace tansyfold
