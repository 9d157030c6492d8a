/*
 * Records the node's position as it moves and draws a textured quad between each two neighbouring
 * points. `tick` ages, drops and adds points, oldest at the front, and `draw` takes their fading
 * from their age.
 */
#include "engine/widgets/Trail.h"

#include "engine/Stage.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/PictureCache.h"

namespace tansyfold {

// The picture's name is read from `style_`, which is declared first and so is already filled.
Trail::Trail(TrailStyle style) : style_(std::move(style)), picture_(stage().pictures().get(style_.picture)) {
    startTicking();
}

void Trail::tick(double seconds) {
    for (Point& point : points_) point.age += seconds;
    while (!points_.empty() && points_.front().age >= style_.fadeSeconds) points_.pop_front();
    // Neighbouring points must lie apart, because `draw` divides by the distance between them.
    if (points_.empty() || (points_.back().position - position()).length() > style_.leastSegment) {
        points_.push_back({position(), 0});
    }
}

void Trail::draw(Canvas& canvas) {
    const Picture::Level* level = picture_->level(canvas.graphics(), canvas.pixelsPerUnit());
    if (!level) return;
    // Points are kept in the parent's space, so the node's own transform is cancelled.
    const Canvas::Nested inParentSpace(canvas, transform().inverse());
    Vec2 sideBefore;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Vec2 from = points_[i - 1].position;
        const Vec2 to = points_[i].position;
        const Vec2 side = Vec2{from.y - to.y, to.x - from.x} * (style_.width / 2 / (to - from).length());
        if (i == 1) sideBefore = side;
        Color tint = color();
        // At age 0.25 of 1 second the alpha is 191.
        tint.a = static_cast<std::uint8_t>(255 * (1 - points_[i].age / style_.fadeSeconds));
        canvas.drawQuad(level->texture.get(), {from - sideBefore, to - side, to + side, from + sideBefore},
                        tint);
        // The next piece starts with this edge, so the ribbon has no gaps at bends.
        sideBefore = side;
    }
}

}  // namespace tansyfold
