#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/nodes/Node.h"

namespace tansyfold {

/// Queues fingers and the back key, and hands them to the nodes once a frame.
///
/// It follows one claimed touch at a time: while that is held other fingers are ignored, and a finger that
/// nobody claimed blocks nothing. A frame delivers at most one move, and none without motion.
class Input {
public:
    using Finger = std::int64_t;

    explicit Input(Node& top) : top_(top) {}

    /// Points are window points, y up.
    void press(Finger finger, Vec2 point) { queue_.push_back({Kind::kPress, finger, point}); }
    void move(Finger finger, Vec2 point) { queue_.push_back({Kind::kMove, finger, point}); }
    void lift(Finger finger, Vec2 point) { queue_.push_back({Kind::kLift, finger, point}); }
    /// Ends the claimed touch where it is, as when the window loses the focus.
    void cancel() { queue_.push_back({Kind::kCancel}); }
    void backKey() { queue_.push_back({Kind::kBackKey}); }

    void dispatch();
    /// The node that holds the touch, if any.
    Node* claimer() const { return claim_ ? claim_->node.get() : nullptr; }

private:
    enum class Kind { kPress, kMove, kLift, kCancel, kBackKey };
    struct Event {
        Kind kind;
        Finger finger = 0;
        Vec2 point;
    };
    struct Claim {
        Finger finger;
        Handle<Node> node;
        Touch touch;
    };

    bool isClaimed(const Event& event) const { return claim_ && claim_->finger == event.finger; }
    bool isSuperseded(const Event& move) const;
    void begin(const Event& event);
    void moveTo(Vec2 point);
    void end(Vec2 point, void (Node::*handler)(const Touch&));
    void offerBackKey();

    Node& top_;
    std::deque<Event> queue_;
    std::optional<Claim> claim_;
};

}  // namespace tansyfold
