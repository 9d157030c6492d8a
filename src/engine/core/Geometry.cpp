/*
 * Works out vector lengths and directions, the overlap of rectangles, and how affine maps carry
 * rectangles and are undone.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tansyfold {

float Vec2::length() const {
    return std::hypot(x, y);
}

Vec2 direction(float degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

Rect Rect::intersection(Rect other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // For rectangles that are apart the differences are negative, and the clamp turns them into a
    // size of 0.
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Rect Transform::apply(Rect rect) const {
    const Vec2 corner = apply(Vec2{rect.x, rect.y});
    const Vec2 along = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // The corner moves back by the negative parts of both edges. A 4 by 2 rectangle at the origin,
    // turned a quarter anticlockwise, has edges (0, 4) and (-2, 0), giving x = -2, width 2 and
    // height 4.
    return {corner.x + std::min(0.f, along.x) + std::min(0.f, up.x),
            corner.y + std::min(0.f, along.y) + std::min(0.f, up.y), std::abs(along.x) + std::abs(up.x),
            std::abs(along.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr float kFlat = 1e-12f;
    constexpr float kFarAway = -1e7f;
    const float area = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::abs(area) < kFlat) return {{}, {}, {kFarAway, kFarAway}};

    Transform back{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    // `back.origin` is still zero here, so `apply` uses the inverted axes alone.
    back.origin = -back.apply(origin);
    return back;
}

}  // namespace tansyfold
