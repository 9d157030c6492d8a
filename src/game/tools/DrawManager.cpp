#include "game/tools/DrawManager.h"

#include <algorithm>
#include <cmath>

namespace tansyfold {
namespace {

constexpr int kStepsPerShowing = 3;
/// No finger moves this far in one step: such a point comes from a sprite scaled to nothing.
constexpr float kLongestStep = 100'000;

/// One stamp of the brush, with inclusive bounds.
struct DrawRect {
    int left, right, bottom, top;
    int centreX, centreY;
    bool circular;
};

DrawRect stampAt(Vec2 point, int halfWidth, int halfHeight, bool circular) {
    const auto whole = [](float value) { return static_cast<int>(value); };
    return {whole(point.x - halfWidth),
            whole(point.x + halfWidth),
            whole(point.y - halfHeight),
            whole(point.y + halfHeight),
            whole(point.x),
            whole(point.y),
            circular};
}

/// A disc at the end and, for a brush that joins its steps, a strip across the line at each pixel of the way.
std::vector<DrawRect> decodeDrawImage(Vec2 start, Vec2 end, const Brush& brush) {
    std::vector<DrawRect> stamps{stampAt(end, brush.radius, brush.radius, true)};
    const Vec2 way = end - start;
    if (!brush.isAuto || way.length() > kLongestStep) return stamps;

    const int pad = brush.drawType == DRAWTYPE::kCopy ? 5 : 0;
    const int across = std::abs(static_cast<int>(way.x));
    const int upward = std::abs(static_cast<int>(way.y));
    const bool level = across > upward;
    const float length = std::abs(level ? way.x : way.y);
    for (int i = 0; i <= std::max(across, upward); ++i) {
        const Vec2 point = i == 0 ? start : start + way * static_cast<float>(i) / length;
        stamps.push_back(level ? stampAt(point, pad, brush.radius, false)
                               : stampAt(point, brush.radius, pad, false));
    }
    return stamps;
}

/// The share of the paint that a pixel takes, as a fraction, so that the rounding is exact.
struct Share {
    int parts, of;
};

Share shareOfPaint(const Brush& brush, double distance) {
    switch (brush.drawType) {
    case DRAWTYPE::kCopy:
        return {1, 1};
    case DRAWTYPE::kCover:
        return {std::max(0, brush.radius - static_cast<int>(distance)), brush.radius};
    case DRAWTYPE::kClear:
        return {2, 5};
    }
    return {0, 1};
}

void blend(Color& pixel, Color paint, Share share) {
    for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        const long sum = long{pixel.*channel} * (share.of - share.parts) + long{paint.*channel} * share.parts;
        pixel.*channel = static_cast<std::uint8_t>(sum / share.of);
    }
}

/// Whether the stamp reached a pixel.
bool applyStamp(const DrawRect& stamp, const Brush& brush, EditablePicture& picture, const Image& paint) {
    const int height = picture.image().height();
    bool reached = false;
    for (int y = std::max(stamp.bottom, 1); y <= std::min(stamp.top, height); ++y) {
        for (int x = std::max(stamp.left, 0); x <= std::min(stamp.right, picture.image().width() - 1); ++x) {
            const double dx = x - stamp.centreX;
            const double dy = y - stamp.centreY;
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (stamp.circular && distance >= brush.radius) continue;
            blend(*picture.pixel(x, y), paint.at(x, height - y), shareOfPaint(brush, distance));
            reached = true;
        }
    }
    return reached;
}

}  // namespace

void DrawManager::drawImage(Sprite* sprite, Vec2 world, const std::string& initFile,
                            const std::string& drawFile, const Brush& brush) {
    if (!sprite) return;
    EditablePicture& picture = getInitImageIcon(initFile);
    const Image& paint = getDrawImageIcon(drawFile).image();
    const Vec2 start = picture.pointOn(*sprite, std::exchange(lastPoint_, world));

    bool changed = false;
    if (brush.radius > 0 && paint.contains(picture.image().width() - 1, picture.image().height() - 1)) {
        for (const DrawRect& stamp : decodeDrawImage(start, picture.pointOn(*sprite, world), brush)) {
            changed |= applyStamp(stamp, brush, picture, paint);
        }
    }
    if (++drawLockNum_ >= kStepsPerShowing && changed) {
        drawLockNum_ = 0;
        picture.showOn(*sprite);
    }
}

}  // namespace tansyfold
