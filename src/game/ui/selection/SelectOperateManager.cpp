/*
 * Hangs a frame in the middle of the chosen node, which then owns it, after removing the previous
 * frame. Only a handle is kept here.
 */
#include "game/ui/selection/SelectOperateManager.h"

#include <algorithm>

#include "game/ui/selection/SelectOperateView.h"

namespace tansyfold {

void SelectOperateManager::addSelectOperate(Node& node, Vec2 leftBottom, Vec2 rightTop) {
    auto frame = makeNode<SelectOperateView>();
    frame->setLeftBottom(leftBottom);
    frame->setRightTop(rightTop);
    select(node, std::move(frame));
}

void SelectOperateManager::addSelectOperateNoMove(Node& node) {
    select(node, makeNode<SelectOperateNoMoveView>());
}

void SelectOperateManager::removeSelectOperate() {
    if (frame_) frame_->remove();
    clearSelectOperate();
}

void SelectOperateManager::select(Node& node, std::unique_ptr<Node> frame) {
    constexpr float kMargin = 10;
    removeSelectOperate();
    frame->setPosition(node.size().centre());
    // The longer side decides: a node of 190 by 80 and a frame 100 wide give (190 + 10) / 100 = 2.
    frame->setScale((std::max(node.size().width, node.size().height) + kMargin) / frame->size().width);
    frame_ = node.addChild(std::move(frame));
}

}  // namespace tansyfold
