#pragma once

#include <map>
#include <string>

#include "engine/core/Image.h"
#include "engine/nodes/Sprite.h"

namespace tansyfold {

/// A picture file's pixels as the tools edit them. The tools work in these pixels: a point of the sprite that
/// shows them is first scaled by the density at which it does, so that a sprite of an art file, at two pixels
/// a point, is painted under the finger.
class EditablePicture {
public:
    EditablePicture() = default;
    /// A file that cannot be loaded gives a picture without pixels.
    explicit EditablePicture(const std::string& file);

    /// Where a window point falls on the pixels that the sprite shows, in those pixels. A sprite that shows
    /// nothing yet takes them one to a unit, as `showOn` gives them to it.
    static Vec2 pointOn(const Sprite& sprite, Vec2 world);
    /// Whether a point in pixels can be made whole, to name a pixel or to reach one with a brush. A point
    /// that is no number cannot, nor one so far off that a float no longer holds each whole number there: it
    /// comes only from a sprite scaled almost to nothing, and no picture is that large.
    static bool canName(Vec2 point);
    /// Makes a coordinate whole toward zero, as a cast does, but holds one far beyond any picture at a
    /// distance from which a loop can count to the picture without overflowing. For a brush or a bite of any
    /// size around a point that can be named.
    static int whole(float coordinate);

    /// The pixel that a point in pixels, made whole, names: column x, and the y-th row from the bottom,
    /// counted from 1. Null outside the picture.
    Color* pixel(int x, int y) {
        const bool inside = x >= 0 && x < image_.width() && y > 0 && y <= image_.height();
        return inside ? &image_.at(x, image_.height() - y) : nullptr;
    }
    Image& image() { return image_; }

    /// Gives the sprite the pixels as they are now, at the size and density that it has: a sprite of an art
    /// file, at two pixels a point, stays as large and as sharp.
    void showOn(Sprite& sprite) const;

private:
    Image image_;
};

/// Editable pictures by file name, each loaded on first use. What is done to one stays until it is reloaded.
class PictureShelf {
public:
    EditablePicture& get(const std::string& file) { return pictures_.try_emplace(file, file).first->second; }
    /// Gives the picture kept as `name`, if there is one, the pixels of `file`.
    void reload(const std::string& name, const std::string& file);
    void reloadAll();

private:
    std::map<std::string, EditablePicture> pictures_;
};

}  // namespace tansyfold
