#pragma once

#include <optional>

#include "game/cooking/gestures/Gesture.h"

namespace tansyfold {

/// The heat panel "mianban" is tapped: each tap moves the heat one level and shows as many flames.
class HeatButtons : public Gesture {
public:
    static constexpr int kOff = 0;
    static constexpr int kFull = 5;
    static constexpr const char* kUp = "mianban/shang";
    static constexpr const char* kDown = "mianban/xia";

    /// `level` is the screen's and outlives the step. With a `goal`, only the button that leads there works
    /// and `next` follows when it is reached; without one both work and the gesture never passes.
    HeatButtons(StepView& view, int& level, std::optional<int> goal = {}, Next next = {})
        : Gesture(view), level_(level), goal_(goal), next_(std::move(next)) {}

    void start() override;
    bool press(const Touch& touch) override;
    void lift(const Touch& touch) override;

private:
    int& level_;
    std::optional<int> goal_;
    Next next_;
    int change_ = 0;
};

}  // namespace tansyfold
