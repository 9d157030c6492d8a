#pragma once

#include "engine/Singleton.h"
#include "game/tools/EditablePicture.h"

namespace tansyfold {

/// The paint bucket of a colouring book: it fills a connected region of one colour. Pure black is outline.
///
/// A filled pixel is marked with alpha 254 until the fill ends, and only fully opaque pixels are filled.
class ColorManager : public Singleton<ColorManager> {
public:
    void addColorImage(Sprite& sprite, const std::string& file);
    /// Fills the region under a window point, or the regions under it and four points 10 pixels from it.
    void drawColor(Vec2 world, Color color);
    void drawCircleColor(Vec2 world, Color color);

    // The steps of a fill, in the picture's pixels. They change the picture but not the sprite.

    /// Takes the pixel's colour as the one to replace; false outside the picture and on an outline.
    bool onClickColor(int x, int y);
    /// Fills and marks one pixel; false unless it has the colour to replace.
    bool drawImage(int x, int y, Color color);
    /// Spreads from the point's four neighbours, so a region of a single pixel stays as it is.
    void decodeDrawImage(Vec2 point, Color color);
    /// Clears the marks.
    void drawImageEnd();

    EditablePicture& picture() { return picture_; }

private:
    bool fillFrom(Vec2 point, Color color);
    void showAndEnd();

    EditablePicture picture_;
    Handle<Sprite> sprite_;
    Color target_;
};

}  // namespace tansyfold
