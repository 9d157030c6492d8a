#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"

namespace tansyfold {

/// Pixels held by the graphics device. It must not outlive the `Graphics` that made it.
class Texture {
public:
    virtual ~Texture() = default;
};

/// A corner of a triangle: target pixels from the top left, texture fractions from the top left, and a
/// premultiplied tint.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// Whether each texel of a texture of `size` lands on exactly one pixel, so that filtering would change
/// nothing, and a device may leave it out.
inline bool liesOnPixels(Vec2 size, std::span<const Vertex> triangles) {
    const auto offsetOf = [size](const Vertex& vertex) { return vertex.position - vertex.uv * size; };
    constexpr float kUnseen = 0.01f;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const Vec2 first = offsetOf(triangles[i - i % 3]);
        const Vec2 error = offsetOf(triangles[i]) - Vec2{std::round(first.x), std::round(first.y)};
        if (std::abs(error.x) > kUnseen || std::abs(error.y) > kUnseen) return false;
    }
    return true;
}

/// `kReplace` is for what is known to be opaque, and spares the device the blending.
enum class Blend { kOver, kAdd, kReplace };

/// Draws textured triangles with linear filtering. All pixels that cross this interface are premultiplied.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Null when the device cannot hold it.
    virtual std::unique_ptr<Texture> createTexture(const Image& image) = 0;
    /// A texture that can be drawn into; null when the device cannot hold it.
    virtual std::unique_ptr<Texture> createTarget(int width, int height) = 0;

    /// Directs all that follows into `target`, or into the window when null, and lifts the clip.
    virtual void setTarget(Texture* target) = 0;
    virtual void setClip(std::optional<Rect> pixels) = 0;
    /// Fills the whole target, whatever the clip.
    virtual void clear(Color color) = 0;
    /// Three vertices to a triangle; plain colour when `texture` is null.
    virtual void draw(const Texture* texture, std::span<const Vertex> triangles, Blend blend) = 0;
    /// What the target holds now.
    virtual Image readPixels() = 0;

    /// A device may get each kind of draw ready the first time it meets one, which without a graphics card
    /// stalls that frame. These are how many such kinds it has, and a draw of one of them into the current
    /// target, for the next clear to wipe.
    virtual int kindsOfDraw() const { return 0; }
    virtual void prepareKindOfDraw(int /*kind*/) {}
};

}  // namespace tansyfold
