/*
 * Decides hits in two steps: `isTouchable` rules out nodes that cannot be touched, then the window
 * point is converted to the node's parent space, where it is compared with the node's box or
 * position.
 */
#include "game/ui/HitTest.h"

#include "game/shell/ScreenManager.h"

namespace tansyfold {

bool HitTest::isTouchable(const Node* node) {
    return node && node->parent() && node->visible() && node->opacity() != 0 && node->ancestorsVisible();
}

bool HitTest::getIsClickNode(const Node* node, Vec2 point) {
    // `isTouchable` must come first, as it stops a null node before it is dereferenced.
    return isTouchable(node) && node->box().contains(node->toParentSpace(point));
}

bool HitTest::getIsClickNodeRect(const Node* node, Vec2 point, float side) {
    const Size square = Size{side, side} * ScreenManager::getScreenSmallScale();
    return isTouchable(node) && node->box().intersects(Rect::around(node->toParentSpace(point), square));
}

bool HitTest::getIsClickNodeCircle(const Node* node, Vec2 point, float diameter) {
    return isTouchable(node) && (node->toParentSpace(point) - node->position()).length() < diameter / 2;
}

Node* HitTest::firstHit(const std::vector<Node*>& nodes, Vec2 point) {
    // List order decides between overlapping nodes, so put the one that should win first.
    for (Node* node : nodes) {
        if (getIsClickNode(node, point)) return node;
    }
    return nullptr;
}

}  // namespace tansyfold
