#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tansyfold {

/// A rectangle of pixels, y down.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels that Cairo can draw on, and that remember where in their drawing they lie.
class Bitmap {
public:
    using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    explicit Bitmap(PixelBox box);

    const PixelBox& box() const { return box_; }
    cairo_surface_t* surface() const { return surface_.get(); }
    Pen pen() const { return {cairo_create(surface()), cairo_destroy}; }

    /// The smallest box around all pixels that are not clear.
    std::optional<PixelBox> ink() const;
    Bitmap cropped(PixelBox box) const;
    /// Each pixel the mean of four.
    Bitmap halved() const;

    /// RGBA with straight alpha; the box's corner goes into an oFFs chunk right after the header. `half`, if
    /// given, follows that in a private haLF chunk.
    std::string toPng(std::string_view half = {}) const;

private:
    std::span<const uint32_t> row(int y) const;

    PixelBox box_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace tansyfold
