#pragma once

#include <functional>

#include "engine/nodes/Node.h"

namespace tansyfold {

/// A window, the node's box, onto larger content that a finger pushes along one axis.
///
/// The offset is where the content's bottom left lies in the box, so it runs from `minOffset` (the top or the
/// right end shows) to `maxOffset`. The view does not listen by itself: switch its touches on, or hand them
/// to it.
class ScrollView : public Node {
public:
    enum class Axis { kVertical, kHorizontal };

    explicit ScrollView(Size view = {}, Axis axis = Axis::kVertical);

    Axis axis() const { return axis_; }
    /// What scrolls is added to this node.
    Node& content() const { return content_; }
    Size contentSize() const { return content_.size(); }
    /// Leaves the offset as it is.
    void setContentSize(Size size) { content_.setSize(size); }

    Vec2 offset() const { return content_.position(); }
    /// Content smaller than the view rests at its top or its left, and the two limits are then the same.
    Vec2 minOffset() const;
    Vec2 maxOffset() const;
    /// Jumps there, kept within the limits.
    void setOffset(Vec2 offset);
    void scrollTo(Vec2 offset, float seconds);
    /// Whether a finger can pull the content past its ends, from where it springs back. At first it can.
    void setBounces(bool bounces) { bounces_ = bounces; }
    void setOnScrolled(std::function<void()> onScrolled) { onScrolled_ = std::move(onScrolled); }

    /// Claims a touch that begins inside the box while the view is shown.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void tick(double seconds) override;

protected:
    /// Whether the current touch has moved far enough to be a scroll rather than a tap.
    bool scrolling() const { return scrolling_; }

private:
    Vec2 alongAxis(Vec2 vector) const {
        return axis_ == Axis::kVertical ? Vec2{0, vector.y} : Vec2{vector.x, 0};
    }
    Vec2 withinLimits(Vec2 offset) const;
    void moveContent(Vec2 offset);

    Axis axis_;
    Node& content_;
    std::function<void()> onScrolled_;
    Vec2 velocity_;
    Vec2 pushedThisFrame_;
    bool bounces_ = true;
    bool held_ = false;
    bool scrolling_ = false;
};

}  // namespace tansyfold
