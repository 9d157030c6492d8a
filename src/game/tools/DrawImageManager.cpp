#include "game/tools/DrawImageManager.h"

#include <algorithm>
#include <cmath>

namespace tansyfold {
namespace {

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

bool DrawImageManager::applyStamps(const std::vector<DrawRect>& stamps, const Brush& brush,
                                   EditablePicture& picture, const Image& paint) {
    if (brush.radius < 1 || !paint.contains(picture.image().width() - 1, picture.image().height() - 1))
        return false;
    bool reached = false;
    for (const DrawRect& stamp : stamps) reached |= applyStamp(stamp, brush, picture, paint);
    return reached;
}

}  // namespace tansyfold
