/*
 * Turns and scales the parent node by the finger's position around it. The start of the touch
 * records a scale and an angle, and each move works from those, so small errors do not add up over
 * a drag.
 */
#include "game/ui/selection/SelectOperateNoMoveView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/nodes/Sprite.h"

namespace tansyfold {
namespace {

constexpr float kTapSlack = 30;
constexpr float kSmallest = 0.5f;
constexpr float kLargest = 2;

}  // namespace

void SelectOperateNoMoveView::addFrame(const std::string& file) {
    auto& frame = add<Sprite>(file);
    setAnchor(kCentre);
    setSize(frame.size());
    frame.setPosition(size().centre());
}

bool SelectOperateNoMoveView::onTouchBegan(const Touch& touch) {
    startScale_ = target().scale().x;
    startAngle_ = getRotation(touch.location);
    return true;
}

void SelectOperateNoMoveView::onTouchMoved(const Touch& touch) {
    onScale(touch);
    onRotation(touch);
}

void SelectOperateNoMoveView::onTouchEnded(const Touch& touch) {
    const Vec2 way = touch.location - touch.start;
    if (std::abs(way.x) <= kTapSlack && std::abs(way.y) <= kTapSlack) remove();
}

void SelectOperateNoMoveView::onScale(const Touch& touch) {
    const Vec2 start = fromTarget(touch.start);
    // A start exactly at the centre would give a growth of 0 and shrink the node to `kSmallest`.
    if (start == Vec2{}) return;
    const Vec2 now = fromTarget(touch.location);
    const auto ratio = [](float to, float from) { return from == 0 ? 0 : std::abs(to / from); };
    // The axis that grew more wins: from {100, 50} to {150, 50} the ratios are 1.5 and 1, so the
    // scale grows by half.
    const float growth = std::max(ratio(now.x, start.x), ratio(now.y, start.y));
    target().setScale(std::clamp(startScale_ * growth, kSmallest, kLargest));
}

void SelectOperateNoMoveView::onRotation(const Touch& touch) {
    target().setRotation(getRotation(touch.location) - startAngle_);
}

float SelectOperateNoMoveView::getRotation(Vec2 point) const {
    const Vec2 arm = fromTarget(point);
    const float anticlockwise = std::atan2(arm.y, arm.x) * 180 / std::numbers::pi_v<float>;
    // Turns 90 into 270 and -90 into 90.
    return anticlockwise > 0 ? 360 - anticlockwise : -anticlockwise;
}

}  // namespace tansyfold
