#pragma once

#include "game/ui/selection/SelectOperateNoMoveView.h"

namespace tansyfold {

/// A selection frame that also moves its node. A node that is carried out of bounds is thrown away.
class SelectOperateView : public SelectOperateNoMoveView {
public:
    /// The bounds, in the space of the node's parent.
    Vec2 getLeftBottom() const { return leftBottom_; }
    void setLeftBottom(Vec2 corner) { leftBottom_ = corner; }
    Vec2 getRightTop() const { return rightTop_; }
    void setRightTop(Vec2 corner) { rightTop_ = corner; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override { addFrame("selectflag.png"); }

private:
    void onMove(const Touch& touch);

    Vec2 leftBottom_;
    Vec2 rightTop_;
};

}  // namespace tansyfold
