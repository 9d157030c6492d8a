/*
 * Picks the gesture when the touch begins: a finger on the target moves it, and one beside it
 * turns and scales it through the base class.
 */
#include "game/ui/selection/SelectOperateView.h"

namespace tansyfold {

bool SelectOperateView::onTouchBegan(const Touch& touch) {
    setClickNode(getIsClickNode(&target(), touch.location) ? &target() : nullptr);
    return SelectOperateNoMoveView::onTouchBegan(touch);
}

void SelectOperateView::onTouchMoved(const Touch& touch) {
    if (getClickNode()) return onMove(touch);
    SelectOperateNoMoveView::onTouchMoved(touch);
}

void SelectOperateView::onTouchEnded(const Touch& touch) {
    // `onMove` only hides a node that reaches the bounds. Its removal waits until here and takes
    // this frame, its child, along.
    if (!target().visible()) return target().remove();
    SelectOperateNoMoveView::onTouchEnded(touch);
}

void SelectOperateView::onMove(const Touch& touch) {
    const Vec2 to = target().toParentSpace(touch.location);
    target().setPosition(to);
    if (to.x <= leftBottom_.x || to.x >= rightTop_.x || to.y <= leftBottom_.y || to.y >= rightTop_.y)
        target().setVisible(false);
}

}  // namespace tansyfold
