/*
 * Drains the queued events in order and turns them into calls on nodes. A press is offered to the
 * listening nodes until one claims it; the claim then steers that finger's moves and its end to
 * this node. The claim holds its node by handle, so claimer() can be null while claim_ is still
 * set. The back key goes its own way, without a claim.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace tansyfold {
namespace {

// Must visit nodes in the same order as Node::drawWithChildren, or touches would not go first to
// what is seen on top.
void collectInDrawOrder(Node& node, std::vector<Node*>& nodes) {
    const std::vector<Node*> children = node.childrenInDrawOrder();
    auto next = children.begin();
    for (; next != children.end() && (*next)->z() < 0; ++next) collectInDrawOrder(**next, nodes);
    nodes.push_back(&node);
    for (; next != children.end(); ++next) collectInDrawOrder(**next, nodes);
}

std::vector<Node*> topmostFirst(Node& top) {
    std::vector<Node*> nodes;
    collectInDrawOrder(top, nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

bool listens(const Node* node) {
    return node && node->onStage() && node->touchEnabled();
}

}  // namespace

void Input::dispatch() {
    bool moved = false;
    while (!queue_.empty()) {
        const Event event = queue_.front();
        // A second touch within one frame keeps its move for the next.
        if (event.kind == Kind::kMove && moved && isClaimed(event)) return;
        // Popped before it is handled, so that isSuperseded searches only later events.
        queue_.pop_front();

        switch (event.kind) {
        case Kind::kPress:
            begin(event);
            break;
        case Kind::kMove:
            // isClaimed comes first, since it also proves that claim_ is set before the location
            // is read.
            if (!isClaimed(event) || isSuperseded(event) || event.point == claim_->touch.location) break;
            moved = true;
            moveTo(event.point);
            break;
        case Kind::kLift:
            if (isClaimed(event)) end(event.point, &Node::onTouchEnded);
            break;
        case Kind::kCancel:
            if (claim_) end(claim_->touch.location, &Node::onTouchCancelled);
            break;
        case Kind::kBackKey:
            offerBackKey();
            break;
        }
    }
}

bool Input::isSuperseded(const Event& move) const {
    const auto next = std::ranges::find(queue_, move.finger, &Event::finger);
    return next != queue_.end() && next->kind == Kind::kMove;
}

void Input::begin(const Event& event) {
    // The same finger cannot come down twice, so its lift went missing.
    if (isClaimed(event)) end(claim_->touch.location, &Node::onTouchCancelled);
    // Asks for the node, not for claim_: a claim whose node was removed gives way to the new
    // press.
    if (claimer()) return;

    std::vector<Node*> listeners = topmostFirst(top_);
    std::erase_if(listeners, [](const Node* node) { return !listens(node); });
    // Stable, so equals stay topmost first: priorities 0, -1, 0 are asked second, first, third.
    std::ranges::stable_sort(listeners, {}, &Node::touchPriority);

    const Touch touch{event.point, event.point, event.point};
    for (Node* node : listeners) {
        // Checked again, because a node asked earlier may have removed this one or switched its
        // touches off.
        if (listens(node) && node->onTouchBegan(touch)) {
            claim_ = Claim{event.finger, node, touch};
            return;
        }
    }
}

void Input::moveTo(Vec2 point) {
    Touch& touch = claim_->touch;
    touch.previous = std::exchange(touch.location, point);
    if (listens(claimer())) claimer()->onTouchMoved(touch);
}

void Input::end(Vec2 point, void (Node::*handler)(const Touch&)) {
    Node* node = claimer();
    const Touch touch{point, claim_->touch.location, claim_->touch.start};
    // Cleared before the handler runs, so the handler already finds the touch free; node and touch
    // were copied out for that.
    claim_.reset();
    if (listens(node)) {
        (node->*handler)(touch);
    } else if (node) {
        node->onTouchLost(touch);
    }
}

void Input::offerBackKey() {
    for (Node* node : topmostFirst(top_)) {
        if (node->onStage() && node->onBackKey()) return;
    }
}

}  // namespace tansyfold
