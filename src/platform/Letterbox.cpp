/*
 * Centres the fixed area in the window at the largest scale that fits both ways, and maps window
 * fractions back into it.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace tansyfold {

Letterbox::Letterbox(Size points, Size pixels) : points_(points), pixels_(pixels) {
    const Size fitted = points * std::min(pixels.width / points.width, pixels.height / points.height);
    const float width = std::max(std::round(fitted.width), 1.f);
    const float height = std::max(std::round(fitted.height), 1.f);
    viewport_ = {std::floor((pixels.width - width) / 2), std::floor((pixels.height - height) / 2), width,
                 height};
}

Vec2 Letterbox::pointAt(Vec2 fraction) const {
    const Vec2 pixel = pixels_.at(fraction);
    // With a 500 by 500 area in 1000 by 500 pixels, the fraction x = 0.25 is pixel 250, the area's
    // left edge.
    return points_.at(
        {(pixel.x - viewport_.x) / viewport_.width, 1 - (pixel.y - viewport_.y) / viewport_.height});
}

}  // namespace tansyfold
