#pragma once

#include "engine/nodes/Node.h"

namespace tansyfold {

/// The tests by which the game decides what a window point touches. Each wants a node that is visible with
/// all its ancestors and whose own opacity is not 0; null and parentless nodes are never hit.
class HitTest {
public:
    static bool isTouchable(const Node* node);
    /// The point lies in the node's box.
    static bool getIsClickNode(const Node* node, Vec2 point);
    static bool getIsClickNode(const Node& node, Vec2 point) { return getIsClickNode(&node, point); }
    /// A square around the point, `side` times the small scale wide, meets the node's box.
    static bool getIsClickNodeRect(const Node* node, Vec2 point, float side);
    static bool getIsClickNodeRect(const Node& node, Vec2 point, float side) {
        return getIsClickNodeRect(&node, point, side);
    }
    /// The point lies strictly inside a circle around the node's position.
    static bool getIsClickNodeCircle(const Node* node, Vec2 point, float diameter);
    /// The first of `nodes` whose box is hit; null when none is.
    static Node* firstHit(const std::vector<Node*>& nodes, Vec2 point);
};

}  // namespace tansyfold
