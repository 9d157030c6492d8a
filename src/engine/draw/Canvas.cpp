#include "engine/draw/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "engine/Stage.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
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
    // Nothing may leave a destructor. A device that fails, say for want of memory, loses what was left of
    // this frame's drawing, and the game goes on with the next.
    try {
        handOver();
    } catch (const std::exception& error) {
        logError(std::string("cannot draw: ") + error.what());
    }
}

void Canvas::handOver() {
    fillInTextures();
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
    const std::optional<std::size_t> level = picture.fetch(pixelsPerUnit() * stretch, stage().workers());
    if (!level) return;
    if (picture.isLoading()) loading_.push_back(&picture);
    drawTexture(nullptr, area, tint, part, blend);
    fetched_.push_back({quads_.size() - 1, &picture, *level, {part.width, part.height}});
}

void Canvas::drawTextureLater(std::function<const Texture*()> texture, Rect area, Color tint) {
    drawTexture(nullptr, area, tint);
    later_.emplace_back(quads_.size() - 1, std::move(texture));
}

void Canvas::fillInTextures() {
    // Each picture goes to the device as soon as its pixels are made, while others are still being made.
    while (!loading_.empty()) {
        Workers& workers = stage().workers();
        const std::uint64_t ended = workers.ended();
        const std::size_t before = loading_.size();
        std::erase_if(loading_, [this](Picture* picture) { return picture->uploadMade(graphics_); });
        if (loading_.size() == before) workers.awaitMoreThan(ended);
    }

    std::vector<std::size_t> unshown;
    for (const Fetched& fetched : fetched_) {
        Quad& quad = quads_[fetched.quad];
        const Picture::Level* level = fetched.picture->fetched(graphics_, fetched.level);
        if (!level) {
            unshown.push_back(fetched.quad);
            continue;
        }
        quad.texture = level->texture.get();
        quad.silhouette = &level->silhouette;
        snapToPixels(quad, level->texels.at(fetched.part));
    }
    for (const auto& [quad, texture] : later_) {
        quads_[quad].texture = texture();
        if (!quads_[quad].texture) unshown.push_back(quad);
    }
    // Few or none: a picture that will not decode or a text that will not paint, whatever the worker threw,
    // or an empty text.
    std::ranges::sort(unshown);
    for (auto quad = unshown.rbegin(); quad != unshown.rend(); ++quad) quads_.erase(quads_.begin() + *quad);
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
