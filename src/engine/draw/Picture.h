#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ports/Graphics.h"

namespace tansyfold {

/// Something a sprite can show. Its size is known at once; its pixels are fetched when it is first drawn.
class Picture {
public:
    /// A resource, drawn at twice the design size. A missing one is logged, and has no size.
    explicit Picture(std::string file);
    /// Pixels from memory, one to a unit.
    explicit Picture(Image image);

    /// Empty unless it came from a file.
    const std::string& file() const { return file_; }
    Size size() const { return size_; }
    /// Where the artist's point (0, 0) lies, from the bottom left. Cuts of one drawing line up by it.
    Vec2 origin() const { return origin_; }
    /// Whether every pixel is opaque. Known once it has been drawn.
    bool opaque() const { return opaque_; }

    /// The texture best suited to being drawn at `pixelsPerUnit`; null when there are no pixels.
    const Texture* texture(Graphics& graphics, float pixelsPerUnit);

private:
    void upload(Graphics& graphics, std::size_t finestLevel);

    std::string file_;
    Image image_;
    Size size_;
    Vec2 origin_;
    float density_;
    bool opaque_ = false;
    /// Each level is half as wide as the one before. Those finer than `finest_` are not held.
    std::vector<std::unique_ptr<Texture>> levels_;
    std::size_t finest_ = 0;
};

}  // namespace tansyfold
