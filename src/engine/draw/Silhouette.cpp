/*
 * Boils an image's alpha down to one Cover per tile on construction, row by row from the top, and
 * answers later queries from those tiles alone.
 */
#include "engine/draw/Silhouette.h"

#include <algorithm>
#include <utility>

namespace tansyfold {
namespace {

constexpr int kTile = 8;

Cover coverOfTile(const Image& image, int left, int top) {
    const int right = std::min(left + kTile, image.width());
    const int bottom = std::min(top + kTile, image.height());
    int inAny = 0;
    int inAll = 255;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            inAny |= image.at(x, y).a;
            inAll &= image.at(x, y).a;
        }
    }
    // The OR is 0 only if each alpha is 0, the AND 255 only if each is 255. Alphas 0 and 255 in
    // one tile leave 255 and 0, so kSome.
    return inAny == 0 ? Cover::kNone : inAll == 255 ? Cover::kAll : Cover::kSome;
}

/// The first and last tile between two fractions of `pixels`, with one pixel to spare at each end.
std::pair<int, int> tilesBetween(float one, float other, int pixels) {
    const auto tileAt = [pixels](float pixel) {
        return static_cast<int>(std::clamp(pixel, 0.f, pixels - 1.f)) / kTile;
    };
    // Clamping keeps the spare pixel inside the image: of 20 pixels, 0.5 to 1 gives 9 and 21, the
    // latter cut to 19, so tiles 1 to 2.
    return {tileAt(std::min(one, other) * pixels - 1), tileAt(std::max(one, other) * pixels + 1)};
}

}  // namespace

Silhouette::Silhouette(const Image& image)
    : width_(image.width()), height_(image.height()), columns_((width_ + kTile - 1) / kTile) {
    for (int top = 0; top < height_; top += kTile) {
        for (int left = 0; left < width_; left += kTile) tiles_.push_back(coverOfTile(image, left, top));
    }
}

Cover Silhouette::between(Vec2 corner, Vec2 opposite) const {
    const auto [left, right] = tilesBetween(corner.x, opposite.x, width_);
    const auto [top, bottom] = tilesBetween(corner.y, opposite.y, height_);
    const Cover first = tiles_[top * columns_ + left];
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            // One tile that differs settles it, as clear and opaque tiles together also hide only
            // a part.
            if (tiles_[row * columns_ + column] != first) return Cover::kSome;
        }
    }
    return first;
}

}  // namespace tansyfold
