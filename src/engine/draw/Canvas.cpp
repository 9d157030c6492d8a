#include "engine/draw/Canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/draw/Overdraw.h"
#include "engine/draw/Picture.h"

namespace tansyfold {
namespace {

/// Moves an upright quad that is as large as its texels onto whole pixels, where it is both sharper and
/// cheaper to draw.
void snapToPixels(Quad& quad, Vec2 texels) {
    constexpr float kUnseen = 0.01f;
    const Vec2 topLeft = quad.corners[3].position;
    const Vec2 along = quad.corners[2].position - topLeft;
    const Vec2 down = quad.corners[0].position - topLeft;
    if ((along - Vec2{texels.x, 0}).length() > kUnseen || (down - Vec2{0, texels.y}).length() > kUnseen)
        return;

    // Halves are common, and must all go the same way whatever rounding errors they carry.
    const auto whole = [](float pixel) { return std::floor(pixel + 0.5f + kUnseen); };
    const Vec2 shift = Vec2{whole(topLeft.x), whole(topLeft.y)} - topLeft;
    for (Vertex& corner : quad.corners) corner.position += shift;
}

}  // namespace

Canvas::Canvas(Graphics& graphics, Size points, Rect viewport)
    : graphics_(graphics),
      viewport_(viewport),
      transform_{{viewport.width / points.width, 0},
                 {0, -viewport.height / points.height},
                 {viewport.x, viewport.top()}},
      pixelsPerPoint_(viewport.width / points.width),
      clip_(viewport) {}

Canvas::~Canvas() {
    // Neighbours that need the same of the device go to it in one call.
    const auto needs = [](const Quad& quad) { return std::tie(quad.texture, quad.blend, quad.clip); };
    const std::vector<Quad> quads = withoutOverdraw(quads_, viewport_);
    std::vector<Vertex> triangles;
    for (auto quad = quads.begin(); quad != quads.end(); ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(quad->corners[corner]);
        if (quad + 1 != quads.end() && needs(quad[1]) == needs(*quad)) continue;
        graphics_.setClip(quad->clip);
        graphics_.draw(quad->texture, triangles, quad->blend);
        triangles.clear();
    }
    graphics_.setClip(std::nullopt);
}

Canvas::Nested::Nested(Canvas& canvas, const Transform& transform, int opacity)
    : canvas_(canvas), outerTransform_(canvas.transform_), outerOpacity_(canvas.opacity_) {
    canvas_.transform_ = outerTransform_ * transform;
    canvas_.opacity_ *= opacity / 255.f;
}

Canvas::Nested::~Nested() {
    canvas_.transform_ = outerTransform_;
    canvas_.opacity_ = outerOpacity_;
}

Canvas::Cropped::Cropped(Canvas& canvas, Rect area) : canvas_(canvas), outerClip_(canvas.clip_) {
    // Rounding the edges, not the size, lets neighbouring areas meet without a seam.
    const Rect exact = canvas_.transform_.apply(area);
    const float x = std::round(exact.x);
    const float y = std::round(exact.y);
    canvas_.clip_ =
        outerClip_.intersection({x, y, std::round(exact.right()) - x, std::round(exact.top()) - y});
}

Canvas::Cropped::~Cropped() {
    canvas_.clip_ = outerClip_;
}

float Canvas::pixelsPerUnit() const {
    return std::max(transform_.xAxis.length(), transform_.yAxis.length());
}

void Canvas::drawPicture(Picture& picture, Rect area, Color tint, Rect part, Blend blend) {
    // Asked first, because what lies off the window need not even be decoded.
    if (area.width <= 0 || area.height <= 0 || !transform_.apply(area).intersects(clip_)) return;

    const Vec2 shown = picture.size().at({std::abs(part.width), std::abs(part.height)});
    const float stretch = std::max(area.width / shown.x, area.height / shown.y);
    const Picture::Level* level = picture.level(graphics_, pixelsPerUnit() * stretch);
    if (!level) return;
    drawTexture(level->texture.get(), area, tint, part, blend);
    quads_.back().silhouette = &level->silhouette;
    snapToPixels(quads_.back(), level->texels.at({part.width, part.height}));
}

void Canvas::drawTexture(const Texture* texture, Rect area, Color tint, Rect part, Blend blend) {
    drawQuad(texture,
             {{{area.x, area.y}, {area.right(), area.y}, {area.right(), area.top()}, {area.x, area.top()}}},
             tint, part, blend);
}

void Canvas::drawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, Color tint, Rect part,
                      Blend blend) {
    tint.a = static_cast<std::uint8_t>(std::lround(tint.a * opacity_));
    const Color color = tint.premultiplied();
    const std::array<Vec2, 4> uv{{{part.x, 1 - part.y},
                                  {part.right(), 1 - part.y},
                                  {part.right(), 1 - part.top()},
                                  {part.x, 1 - part.top()}}};
    Quad& quad = quads_.emplace_back(Quad{.texture = texture, .blend = blend, .clip = clip_});
    for (std::size_t i = 0; i < corners.size(); ++i)
        quad.corners[i] = {transform_.apply(corners[i]), color, uv[i]};
}

}  // namespace tansyfold
