#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/draw/Quad.h"

namespace tansyfold {

class Picture;

/// What nodes draw on, each in its own space. It gathers their quads, and at its end hands the device what
/// can be seen of them; their textures and pictures must last until then. The pictures that are decoded
/// meanwhile are decoded side by side.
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
    /// The same, for a texture that is being made: `texture` is called when the quads go to the device,
    /// and may wait for it. A null texture draws nothing.
    void drawTextureLater(std::function<const Texture*()> texture, Rect area, Color tint);
    /// Corners anticlockwise from the one that takes the bottom left of `part`. No texture gives plain
    /// colour.
    void drawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, Color tint, Rect part = kWhole,
                  Blend blend = Blend::kOver);

private:
    /// A quad that waits for the pixels of a picture.
    struct Fetched {
        std::size_t quad;
        Picture* picture;
        std::size_t level;
        Vec2 part;
    };

    /// Gives the device the quads that can be seen, with their textures.
    void handOver();
    /// Puts the textures that were being made into their quads, and leaves out the quads that have none.
    void fillInTextures();

    Graphics& graphics_;
    Rect viewport_;
    Transform transform_;
    float pixelsPerPoint_;
    float opacity_ = 1;
    Rect clip_;
    std::vector<Quad> quads_;
    std::vector<Fetched> fetched_;
    /// Those of the pictures whose pixels are being made.
    std::vector<Picture*> loading_;
    std::vector<std::pair<std::size_t, std::function<const Texture*()>>> later_;
};

}  // namespace tansyfold
