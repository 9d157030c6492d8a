#include "engine/draw/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Picture.h"

namespace tansyfold {

Canvas::Canvas(Graphics& graphics, Size points, Rect viewport)
    : graphics_(graphics),
      transform_{{viewport.width / points.width, 0},
                 {0, -viewport.height / points.height},
                 {viewport.x, viewport.top()}},
      pixelsPerPoint_(viewport.width / points.width) {
    setClip(viewport);
}

Canvas::~Canvas() {
    flush();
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
    canvas_.setClip(
        outerClip_.intersection({x, y, std::round(exact.right()) - x, std::round(exact.top()) - y}));
}

Canvas::Cropped::~Cropped() {
    canvas_.setClip(outerClip_);
}

float Canvas::pixelsPerUnit() const {
    return std::max(transform_.xAxis.length(), transform_.yAxis.length());
}

void Canvas::drawPicture(Picture& picture, Rect area, Color tint, Rect part, Blend blend) {
    // Asked first, because what lies off the window need not even be decoded.
    if (area.width <= 0 || area.height <= 0 || !transform_.apply(area).intersects(clip_)) return;

    const Vec2 shown = picture.size().at({std::abs(part.width), std::abs(part.height)});
    const float stretch = std::max(area.width / shown.x, area.height / shown.y);
    const Texture* texture = picture.texture(graphics_, pixelsPerUnit() * stretch);
    if (!texture) return;

    const bool covers = picture.opaque() && opacity_ == 1 && tint.a == 255 && blend == Blend::kOver;
    drawTexture(texture, area, tint, part, covers ? Blend::kReplace : blend);
}

void Canvas::drawTexture(const Texture* texture, Rect area, Color tint, Rect part, Blend blend) {
    drawQuad(texture,
             {{{area.x, area.y}, {area.right(), area.y}, {area.right(), area.top()}, {area.x, area.top()}}},
             tint, part, blend);
}

void Canvas::drawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, Color tint, Rect part,
                      Blend blend) {
    if (clip_.width <= 0 || clip_.height <= 0) return;
    if (texture != texture_ || blend != blend_) flush();
    texture_ = texture;
    blend_ = blend;

    tint.a = static_cast<std::uint8_t>(std::lround(tint.a * opacity_));
    const Color color = tint.premultiplied();
    const std::array<Vec2, 4> uv{{{part.x, 1 - part.y},
                                  {part.right(), 1 - part.y},
                                  {part.right(), 1 - part.top()},
                                  {part.x, 1 - part.top()}}};
    for (const int i : {0, 1, 2, 0, 2, 3}) batch_.push_back({transform_.apply(corners[i]), color, uv[i]});
}

void Canvas::setClip(Rect pixels) {
    flush();
    clip_ = pixels;
    graphics_.setClip(clip_);
}

void Canvas::flush() {
    if (!batch_.empty()) graphics_.draw(texture_, batch_, blend_);
    batch_.clear();
}

}  // namespace tansyfold
