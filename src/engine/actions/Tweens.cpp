/*
 * Makes the actions that change a node, nearly all of them through `tween`. A motion calls `begin`
 * on its first step to read the node's present state, then calls the resulting tweener once a step
 * with the eased share of the change. Callback actions are tweens of no length that do their work
 * in `begin` and return an empty tweener. Tweeners hold a plain reference to the node, so a motion
 * may be advanced only while its node is alive.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Stage.h"
#include "engine/actions/Actions.h"

namespace tansyfold {
namespace {

/// Changes something about a node over a set time, along an ease.
class Tween : public Motion {
public:
    Tween(double duration, Ease ease, std::function<Tweener(Node&)> begin)
        : duration_(duration), ease_(ease), begin_(std::move(begin)) {}

    std::optional<double> advance(Performer& performer, double seconds) override {
        // Emptying `begin_` as it is called makes it run just once. For `wait` it is null from the
        // outset, and no tweener is made.
        if (begin_) tweener_ = std::exchange(begin_, nullptr)(*performer.node);
        elapsed_ += seconds;
        const bool ended = elapsed_ + kTolerance >= duration_;
        // The literal 1 puts the node exactly on its target, and spares a tween of no length the
        // division by zero.
        if (tweener_) tweener_(ended ? 1 : eased(ease_, static_cast<float>(elapsed_ / duration_)));
        // A duration of 0.5 in steps of 0.2 ends on the third step with 0.1 left over. The `max`
        // is for an end that the tolerance brought forward, where the difference is slightly
        // negative.
        return ended ? std::optional(std::max(0.0, elapsed_ - duration_)) : std::nullopt;
    }

private:
    double duration_;
    Ease ease_;
    std::function<Tweener(Node&)> begin_;
    Tweener tweener_;
    double elapsed_ = 0;
};

/// Waits for the stage's count of draws to move on from where it was when the motion began.
class DrawAwaited : public Motion {
public:
    std::optional<double> advance(Performer&, double seconds) override {
        return stage().draws() > drawsBefore_ ? std::optional(seconds) : std::nullopt;
    }

private:
    // Read when the motion is made, not the action, so in a sequence only draws after its turn has
    // come count.
    std::uint64_t drawsBefore_ = stage().draws();
};

/// Takes whatever `get` reads to `target`, writing it with `set`.
template <class Value, class Get>
Action changeTo(Value target, float seconds, Ease ease, Get get, void (Node::*set)(Value)) {
    return tween(seconds, ease, [=](Node& node) {
        // `std::invoke` lets `get` be either a member function or a lambda.
        return [=, &node, from = std::invoke(get, node)](float t) { (node.*set)(mix(from, target, t)); };
    });
}

/// The height of a row of parabolas that rest on the ground at 0 and at 1.
Vec2 hop(float height, int jumps, float t) {
    // The share of the present jump. With two jumps, t = 0.25 gives 0.5, the peak at full
    // `height`; with none, the share and the height stay 0.
    const float along = t * jumps - std::floor(t * jumps);
    return {0, 4 * height * along * (1 - along)};
}

// Needs at least one point. With four points, t = 0.5 gives index 1 and u = 0.5, halfway between
// the second and the third; t = 1 gives the last index and u = 0, which is the last point itself.
Vec2 pointOnSpline(const std::vector<Vec2>& points, float tension, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    const int index = static_cast<int>(t * last);
    const float u = t * last - index;
    // Clamping repeats the end points, so the first and last stretches also have neighbours to
    // take their slopes from.
    const auto point = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
    // The slopes at both ends of the stretch. Neighbouring stretches share them, so the path has
    // no corners; a tension of 1 makes them zero and the path straight between points.
    const Vec2 leaving = (point(1) - point(-1)) * ((1 - tension) / 2);
    const Vec2 arriving = (point(2) - point(0)) * ((1 - tension) / 2);
    return mix(point(0), point(1), u * u * (3 - 2 * u)) + leaving * (u * (1 - u) * (1 - u)) -
           arriving * (u * u * (1 - u));
}

int mixByte(int from, int to, float t) {
    return static_cast<int>(std::lround(mix<float>(from, to, t)));
}

}  // namespace

Action tween(float seconds, Ease ease, std::function<Tweener(Node&)> begin) {
    return {seconds, [=, begin = std::move(begin)] { return std::make_unique<Tween>(seconds, ease, begin); }};
}

Action withNode(std::function<void(Node&)> callback) {
    // The callback runs inside `begin`, on the first step, and the whole of that step is handed
    // on.
    return tween(0, Ease::kLinear, [callback = std::move(callback)](Node& node) {
        if (callback) callback(node);
        return Tweener();
    });
}

Action call(std::function<void()> callback) {
    return withNode([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action show() {
    return withNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return withNode([](Node& node) { node.setVisible(false); });
}

Action placeAt(Vec2 position) {
    return moveTo(position, 0);
}

Action removeSelf() {
    return withNode(&Node::remove);
}

Action wait(float seconds) {
    return tween(seconds, Ease::kLinear, nullptr);
}

Action waitForDraw() {
    return {0, [] { return std::make_unique<DrawAwaited>(); }};
}

Action moveTo(Vec2 position, float seconds, Ease ease) {
    return changeTo(position, seconds, ease, &Node::position, &Node::setPosition);
}

Action moveToX(float x, float seconds, Ease ease) {
    const auto get = [](const Node& node) { return node.position().x; };
    return changeTo(x, seconds, ease, get, &Node::setX);
}

Action moveToY(float y, float seconds, Ease ease) {
    const auto get = [](const Node& node) { return node.position().y; };
    return changeTo(y, seconds, ease, get, &Node::setY);
}

Action moveBy(Vec2 offset, float seconds, Ease ease) {
    // Without jumps the hop adds nothing, which leaves the part of `jumpBy` that tolerates other
    // movers.
    return jumpBy(offset, 0, 0, seconds, ease);
}

Action jumpTo(Vec2 position, float height, int jumps, float seconds, Ease ease) {
    return tween(seconds, ease, [=](Node& node) {
        // Writes positions worked out from the start alone, so whatever else moves the node
        // meanwhile is overwritten.
        return [=, &node, from = node.position()](float t) {
            node.setPosition(mix(from, position, t) + hop(height, jumps, t));
        };
    });
}

Action jumpBy(Vec2 offset, float height, int jumps, float seconds, Ease ease) {
    return tween(seconds, ease, [=](Node& node) {
        return [=, &node, from = node.position(), leftAt = node.position()](float t) mutable {
            // If this action left the node at x = 5 and another took it to 8, `from` shifts by 3
            // and so does the end point. The lambda is mutable because both captures change from
            // call to call.
            from += node.position() - leftAt;  // what others have moved it since
            leftAt = from + offset * t + hop(height, jumps, t);
            node.setPosition(leftAt);
        };
    });
}

Action moveThrough(std::vector<Vec2> points, float seconds, float tension) {
    // The spline has no point to give here, but the action still takes its time.
    if (points.empty()) return wait(seconds);
    return tween(seconds, Ease::kLinear, [points = std::move(points), tension](Node& node) {
        return [=, &node](float t) { node.setPosition(pointOnSpline(points, tension, t)); };
    });
}

Action scaleTo(float scale, float seconds, Ease ease) {
    return scaleTo(Vec2{scale, scale}, seconds, ease);
}

Action scaleTo(Vec2 scale, float seconds, Ease ease) {
    return changeTo<Vec2>(scale, seconds, ease, &Node::scale, &Node::setScale);
}

Action rotateTo(float degrees, float seconds, Ease ease) {
    // Shifts the start by whole turns instead of the target, so the node ends on `degrees` as
    // given. From 350 to 10 the difference of -340 becomes a turn of 20, and the rotation runs
    // from -10 to 10.
    const auto nearestEqualAngle = [degrees](const Node& node) {
        const float turn = std::fmod(degrees - std::fmod(node.rotation(), 360.f), 360.f);
        return degrees - (turn > 180 ? turn - 360 : turn < -180 ? turn + 360 : turn);
    };
    return changeTo(degrees, seconds, ease, nearestEqualAngle, &Node::setRotation);
}

Action rotateBy(float degrees, float seconds, Ease ease) {
    return tween(seconds, ease, [=](Node& node) {
        // Nothing is reduced to one turn, so 720 degrees spins the node twice.
        return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(int opacity, float seconds, Ease ease) {
    return tween(seconds, ease, [=](Node& node) {
        return [=, &node, from = node.opacity()](float t) { node.setOpacity(mixByte(from, opacity, t)); };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(Node::kOpaque, seconds);
}

Action fadeOut(float seconds) {
    return fadeTo(0, seconds);
}

Action tintTo(Color color, float seconds) {
    return tween(seconds, Ease::kLinear, [=](Node& node) {
        return [=, &node, from = node.color()](float t) {
            // The linear ease keeps each mixed channel between 0 and 255; an overshoot would spill
            // into its neighbours' bits. The result is opaque, whatever alpha `color` has.
            node.setColor(Color::rgb(mixByte(from.r, color.r, t) << 16 | mixByte(from.g, color.g, t) << 8 |
                                     mixByte(from.b, color.b, t)));
        };
    });
}

}  // namespace tansyfold
