#pragma once

#include "game/cooking/gestures/Gesture.h"

namespace tansyfold {

/// A path of dots is traced with the finger, in as many strokes as the player likes.
class Trace : public Gesture {
public:
    struct Options {
        std::string path;
        /// The sound of a dot, when it is not the click.
        std::function<void()> dotSound;
        /// Called as the last dot is lit, whenever the step passes.
        std::function<void()> onTraced;
        Pass pass = Pass::kAtOnce;
        Next next;
    };

    Trace(StepView& view, Options options) : Gesture(view), options_(std::move(options)) {}

    void start() override;
    bool press(const Touch&) override { return true; }
    void move(const Touch& touch) override;
    void lift(const Touch& touch) override;

private:
    void passIfTraced();

    Options options_;
};

}  // namespace tansyfold
