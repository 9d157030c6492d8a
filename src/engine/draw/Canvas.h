#pragma once

#include <array>
#include <vector>

#include "engine/draw/Quad.h"

namespace tansyfold {

class Picture;

/// What nodes draw on, each in its own space. It gathers their quads, and at its end hands the device what
/// can be seen of them; their textures must last until then.
class Canvas {
public:
    /// All of a texture.
    static constexpr Rect kWhole{0, 0, 1, 1};

    /// Maps an area of `points`, y up, onto `viewport` in the pixels of the device's current target.
    Canvas(Graphics& graphics, Size points, Rect viewport);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// While it lives, drawing happens in a child's space and at its opacity.
    class Nested {
    public:
        Nested(Canvas& canvas, const Transform& transform, int opacity = 255);
        ~Nested();

    private:
        Canvas& canvas_;
        Transform outerTransform_;
        float outerOpacity_;
    };

    /// While it lives, nothing is drawn outside the upright box around `area`.
    class Cropped {
    public:
        Cropped(Canvas& canvas, Rect area);
        ~Cropped();

    private:
        Canvas& canvas_;
        Rect outerClip_;
    };

    Graphics& graphics() const { return graphics_; }
    /// How many pixels a unit of the current space covers, and a point of the window.
    float pixelsPerUnit() const;
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    /// Stretches `part` of the picture, in fractions from its bottom left, over `area`.
    void drawPicture(Picture& picture, Rect area, Color tint, Rect part = kWhole, Blend blend = Blend::kOver);
    void drawTexture(const Texture* texture, Rect area, Color tint, Rect part = kWhole,
                     Blend blend = Blend::kOver);
    /// Corners anticlockwise from the one that takes the bottom left of `part`. No texture gives plain
    /// colour.
    void drawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, Color tint, Rect part = kWhole,
                  Blend blend = Blend::kOver);

private:
    Graphics& graphics_;
    Rect viewport_;
    Transform transform_;
    float pixelsPerPoint_;
    float opacity_ = 1;
    Rect clip_;
    std::vector<Quad> quads_;
};

}  // namespace tansyfold
