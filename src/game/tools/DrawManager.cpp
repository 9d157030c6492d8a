#include "game/tools/DrawManager.h"

#include <algorithm>
#include <cmath>

namespace tansyfold {
namespace {

constexpr int kStepsPerShowing = 3;
/// No finger moves this far in one step: such a point comes from a sprite scaled to nothing.
constexpr float kLongestStep = 100'000;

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

DrawRect decodePointVector(Vec2 point, const Brush& brush) {
    return stampAt(point, brush.radius, brush.radius, true);
}

/// A strip as long as the brush is wide, lying or standing.
DrawRect decodeLineVector(Vec2 point, bool lying, const Brush& brush) {
    const int pad = brush.drawType == DRAWTYPE::kCopy ? 5 : 0;
    return lying ? stampAt(point, brush.radius, pad, false) : stampAt(point, pad, brush.radius, false);
}

/// A disc at the end and, for a brush that joins its steps, a strip across the line at each pixel of the way.
std::vector<DrawRect> decodeDrawImage(Vec2 start, Vec2 end, const Brush& brush) {
    std::vector<DrawRect> stamps{decodePointVector(end, brush)};
    const Vec2 way = end - start;
    if (!brush.isAuto || way.length() > kLongestStep) return stamps;

    const int across = std::abs(static_cast<int>(way.x));
    const int upward = std::abs(static_cast<int>(way.y));
    const bool level = across > upward;
    const float length = std::abs(level ? way.x : way.y);
    for (int i = 0; i <= std::max(across, upward); ++i) {
        const Vec2 point = i == 0 ? start : start + way * static_cast<float>(i) / length;
        stamps.push_back(decodeLineVector(point, !level, brush));
    }
    return stamps;
}

}  // namespace

void DrawManager::drawImage(Sprite* sprite, Vec2 world, const std::string& initFile,
                            const std::string& drawFile, const Brush& brush) {
    if (!sprite) return;
    EditablePicture& picture = getInitImageIcon(initFile);
    const Image& paint = getDrawImageIcon(drawFile).image();
    const Vec2 start = sprite->toLocal(std::exchange(lastPoint_, world));
    const Vec2 end = sprite->toLocal(world);

    const bool changed = applyStamps(decodeDrawImage(start, end, brush), brush, picture, paint);
    if (++drawLockNum_ >= kStepsPerShowing && changed) {
        drawLockNum_ = 0;
        picture.showOn(*sprite);
    }
}

}  // namespace tansyfold
