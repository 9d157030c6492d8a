/*
 * Moves a content node inside a cropped box, by finger, by fling or by tween. Moves of the offset
 * go through `moveContent`, which tells the listener. While a finger is down, `onTouchMoved`
 * gathers its pushes and `tick` turns them into a speed; once it is lifted, `tick` lets the
 * content glide on at that speed.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace tansyfold {
namespace {

/// Points that a finger may slip and still be tapping.
constexpr float kTapSlack = 10;
/// How much of a push moves content that is already past its end.
constexpr float kResistance = 0.35f;
/// The share of a fling's speed that is left after a second, and the speed at which it rests.
constexpr double kGlide = 0.04;
constexpr float kRestingSpeed = 15;

}  // namespace

ScrollView::ScrollView(Size view, Axis axis) : axis_(axis), content_(add<Node>()) {
    setSize(view);
    setCropping(true);
    content_.setSize(view);
    startTicking();
}

Vec2 ScrollView::minOffset() const {
    // In a view 300 high, content of 1000 runs from -700 to 0. Content of 200 gives 100 for both
    // limits, which holds it at the top; across, the smaller content stays at 0.
    return alongAxis(
        {std::min(0.f, size().width - contentSize().width), size().height - contentSize().height});
}

Vec2 ScrollView::maxOffset() const {
    return {0, std::max(0.f, minOffset().y)};
}

Vec2 ScrollView::withinLimits(Vec2 offset) const {
    return {std::clamp(offset.x, minOffset().x, maxOffset().x),
            std::clamp(offset.y, minOffset().y, maxOffset().y)};
}

void ScrollView::moveContent(Vec2 offset) {
    content_.setPosition(offset);
    if (onScrolled_) onScrolled_();
}

void ScrollView::setOffset(Vec2 offset) {
    content_.stopActions();
    velocity_ = {};
    moveContent(withinLimits(offset));
}

void ScrollView::scrollTo(Vec2 offset, float seconds) {
    content_.stopActions();
    velocity_ = {};
    content_.run(tween(seconds, Ease::kLinear, [this, to = withinLimits(offset)](Node& content) {
        return [this, to, from = content.position()](float t) { moveContent(mix(from, to, t)); };
    }));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!visible() || !ancestorsVisible() || !worldBox().contains(touch.location)) return false;
    // A touch catches content that is gliding or being tweened.
    content_.stopActions();
    velocity_ = {};
    held_ = true;
    scrolling_ = false;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // Once past the slack the touch stays a scroll, even if the finger comes back to where it
    // began.
    scrolling_ = held_ && (scrolling_ || alongAxis(touch.location - touch.start).length() > kTapSlack);
    if (!scrolling_) return;
    const Vec2 push = alongAxis(toLocal(touch.location) - toLocal(touch.previous));
    pushedThisFrame_ += push;
    const bool pastAnEnd = withinLimits(offset()) != offset();
    // Past an end, a push of 20 moves bouncing content by 7.
    moveContent(bounces_ ? offset() + push * (pastAnEnd ? kResistance : 1) : withinLimits(offset() + push));
}

void ScrollView::onTouchEnded(const Touch&) {
    held_ = false;
    // `scrollTo` clamps its target, so passing the present offset springs the content back to the
    // nearest limit.
    if (withinLimits(offset()) != offset()) scrollTo(offset(), 0.15f);
}

void ScrollView::tick(double seconds) {
    if (seconds <= 0) return;
    // Emptied on both paths, so that no push is left over for a later touch.
    const Vec2 pushed = std::exchange(pushedThisFrame_, {});
    if (held_) {
        // Smooths the speed over frames. A finger that stops takes it from 600 to 360 and then
        // 216, so a pause before lifting weakens the fling.
        velocity_ = mix(velocity_, pushed / static_cast<float>(seconds), 0.4f);
    } else if (velocity_.length() > kRestingSpeed) {
        moveContent(withinLimits(offset() + velocity_ * static_cast<float>(seconds)));
        // The power makes the slowing independent of the frame rate: 1000 falls to 40 in one
        // second.
        velocity_ = velocity_ * static_cast<float>(std::pow(kGlide, seconds));
    }
}

}  // namespace tansyfold
