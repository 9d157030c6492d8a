/*
 * Walks the queued stamps over the editable picture and lets a per-pixel rule mix in the paint.
 * Stamps, brush and both pictures must be set beforehand.
 */
#include "game/tools/DrawImageManager.h"

#include <algorithm>
#include <cmath>

namespace tansyfold {

void DrawImageManager::drawStamps(PixelRule rule) {
    changed_ = false;
    if (!initImage_ || !drawImage_ || radius_ < 1) return;
    const Image& paint = drawImage_->image();
    const int width = initImage_->image().width();
    const int height = initImage_->image().height();
    if (!paint.contains(width - 1, height - 1)) return;

    for (const DrawRect& stamp : stamps_) {
        // Rows count from 1 at the bottom, columns from 0; clipping to these ranges keeps `pixel`
        // from returning null.
        for (int y = std::max(stamp.bottom, 1); y <= std::min(stamp.top, height); ++y) {
            for (int x = std::max(stamp.left, 0); x <= std::min(stamp.right, width - 1); ++x) {
                const double dx = x - stamp.centreX;
                const double dy = y - stamp.centreY;
                const double distance = std::sqrt(dx * dx + dy * dy);
                if (stamp.circular && distance >= radius_) continue;
                // `at` counts rows from the top, so in a picture 100 high, y = 1 reads row 99.
                rule(*initImage_->pixel(x, y), paint.at(x, height - y), static_cast<int>(distance), radius_);
                changed_ = true;
            }
        }
    }
}

void DrawImageManager::blend(Color& pixel, Color paint, int parts, int of) {
    for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        // Moving 200 towards 100 by 2 of 5 gives (600 + 200) / 5 = 160.
        const long sum = long{pixel.*channel} * (of - parts) + long{paint.*channel} * parts;
        pixel.*channel = static_cast<std::uint8_t>(sum / of);
    }
}

}  // namespace tansyfold
