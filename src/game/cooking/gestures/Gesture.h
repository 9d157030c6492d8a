#pragma once

#include "game/cooking/StepView.h"

namespace tansyfold {

/// Whether a step passes in the move that finishes its work, or at the lift of the finger after it.
enum class Pass { kAtOnce, kOnLift };

/// Something the player does to pass a step. `StepView::await` arms it.
///
/// A gesture that took a press always gets its moves and its lift, also when it has been disarmed meanwhile;
/// it then only tidies up.
class Gesture {
public:
    explicit Gesture(StepView& view) : view_(view) {}
    virtual ~Gesture() = default;

    bool armed() const { return armed_; }
    void disarm() { armed_ = false; }

    /// Shows the player what to do.
    virtual void start() {}
    /// Comes in place of `start` when a finger is still down from an earlier step. True takes that touch.
    virtual bool takeOver() { return false; }
    /// Whether the gesture has a use for this tool, which then does not wobble.
    virtual bool wants(const Node& /*tool*/) const { return false; }
    /// True takes the touch.
    virtual bool press(const Touch& touch) = 0;
    virtual void move(const Touch&) {}
    virtual void lift(const Touch&) {}

protected:
    StepView& view() const { return view_; }
    /// Disarms the gesture and goes on. Does nothing when it is disarmed already. A hand that waits for a
    /// tool in the finger is not wanted any more.
    void pass(const Next& next) {
        if (!std::exchange(armed_, false)) return;
        view_.forgetToolHead();
        view_.proceed(next);
    }
    /// Whether the node takes a touch at `point`; with a `reach`, anywhere in a square of that side about it.
    static bool touches(Node& node, Vec2 point, float reach = 0) {
        return reach > 0 ? HitTest::getIsClickNodeRect(&node, point, reach)
                         : HitTest::getIsClickNode(&node, point);
    }
    /// The first of the nodes that does. Null when there is none.
    static Node* firstTouched(const Nodes& nodes, Vec2 point, float reach = 0) {
        for (Node* node : nodes) {
            if (touches(*node, point, reach)) return node;
        }
        return nullptr;
    }

private:
    StepView& view_;
    bool armed_ = true;
};

}  // namespace tansyfold
