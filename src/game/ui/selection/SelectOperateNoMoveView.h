#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// A frame that turns and scales the node it is a child of, as the finger is dragged around it. A tap
/// dismisses it.
class SelectOperateNoMoveView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override { addFrame("selectflag_nomove.png"); }
    void addFrame(const std::string& file);
    Node& target() const { return *parent(); }

private:
    void onScale(const Touch& touch);
    void onRotation(const Touch& touch);
    /// The angle of a window point around the target, clockwise from the x axis.
    float getRotation(Vec2 point) const;
    Vec2 fromTarget(Vec2 point) const { return target().toParentSpace(point) - target().position(); }

    float startScale_ = 1;
    float startAngle_ = 0;
};

}  // namespace tansyfold
