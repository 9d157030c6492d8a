/*
 * Creates pixel buffers, converts them in place to and from premultiplied alpha, and makes
 * half-size copies. Neither conversion checks which form the pixels are in, so doing one twice
 * alters translucent colours again.
 */
#include "engine/core/Image.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace tansyfold {

// A negative width or height counts as 0 and gives an empty image.
Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Image::Image(int width, int height, std::vector<Color> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    assert(width_ >= 0 && height_ >= 0 && pixels_.size() == static_cast<std::size_t>(width_) * height_);
}

void Image::premultiply() {
    for (Color& pixel : pixels_) {
        if (pixel.a != 255) pixel = pixel.premultiplied();
    }
}

void Image::unpremultiply() {
    for (Color& pixel : pixels_) {
        // Alpha 0 would divide by zero, and 255 changes nothing.
        if (pixel.a == 0 || pixel.a == 255) continue;
        const auto straight = [a = pixel.a](int c) {
            // Adding half the alpha rounds to the nearest: 50 at alpha 100 becomes 128. The `min`
            // catches a channel greater than its alpha.
            return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
        };
        pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
    }
}

Image Image::halved() const {
    // Odd sizes round up, so 5 becomes 3 and 1 stays 1.
    Image half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        const int below = std::min(2 * y + 1, height_ - 1);
        for (int x = 0; x < half.width_; ++x) {
            // On an odd width the last column pairs with itself.
            const int beside = std::min(2 * x + 1, width_ - 1);
            const Color p = at(2 * x, 2 * y), q = at(beside, 2 * y), r = at(2 * x, below),
                        s = at(beside, below);
            const auto mean = [&](std::uint8_t Color::*c) {
                return static_cast<std::uint8_t>((p.*c + q.*c + r.*c + s.*c + 2) / 4);
            };
            half.at(x, y) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

}  // namespace tansyfold
