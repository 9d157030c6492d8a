#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Color.h"

namespace tansyfold {

/// Pixels in memory, row by row from the top. Alpha is straight unless a function says otherwise.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = kTransparent);
    /// Takes pixels, row by row from the top, of which there must be `width` times `height`.
    Image(int width, int height, std::vector<Color> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// The pixel in column `x` of row `y`, which must lie in the image.
    Color& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Color at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }

    void premultiply();
    void unpremultiply();
    /// Half as wide and high, each pixel the mean of four. Meant for premultiplied pixels.
    Image halved() const;

    friend bool operator==(const Image&, const Image&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace tansyfold
