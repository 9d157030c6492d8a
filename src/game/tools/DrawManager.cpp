#include "game/tools/DrawManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tansyfold {
namespace {

constexpr int kStepsPerShowing = 3;
/// No finger moves this far in one step: such a point comes from a sprite scaled to nothing.
constexpr float kLongestStep = 100'000;

/// The pass of each draw type, in the order of their values.
constexpr std::array<void (DrawManager::*)(), 3> kPasses{
    &DrawManager::drawCopyData, &DrawManager::drawCoverData, &DrawManager::drawClearData};

/// A brush larger than any picture leaves a stamp that is merely far past it, and the walk cuts it to the
/// picture.
DrawRect stampAt(Vec2 point, int halfWidth, int halfHeight, bool circular) {
    const auto whole = EditablePicture::whole;
    return {whole(point.x - halfWidth),
            whole(point.x + halfWidth),
            whole(point.y - halfHeight),
            whole(point.y + halfHeight),
            whole(point.x),
            whole(point.y),
            circular};
}

}  // namespace

void DrawManager::drawImage(Sprite* sprite, Vec2 world, const std::string& initFile,
                            const std::string& drawFile, const Brush& brush) {
    if (!sprite) return;
    setIsAuto(brush.isAuto);
    setRadius(brush.radius);
    setDrawType(brush.drawType);
    setInitImage(&getInitImageIcon(initFile));
    setDrawImage(&getDrawImageIcon(drawFile));

    stamps_.clear();
    const Vec2 start = EditablePicture::pointOn(*sprite, std::exchange(lastPoint_, world));
    decodeDrawImage(start, EditablePicture::pointOn(*sprite, world));
    if (const auto pass = static_cast<std::size_t>(drawType_); pass < kPasses.size())
        (this->*kPasses[pass])();
    stamps_.clear();

    if (++drawLockNum_ >= kStepsPerShowing && changed_) {
        drawLockNum_ = 0;
        initImage_->showOn(*sprite);
    }
}

void DrawManager::decodeDrawImage(Vec2 start, Vec2 end) {
    decodePointVector(end);
    const Vec2 way = end - start;
    if (!isAuto_ || !EditablePicture::canName(start) || !EditablePicture::canName(end) ||
        way.length() > kLongestStep)
        return;

    const int across = std::abs(static_cast<int>(way.x));
    const int upward = std::abs(static_cast<int>(way.y));
    const bool level = across > upward;
    const float length = std::abs(level ? way.x : way.y);
    for (int i = 0; i <= std::max(across, upward); ++i) {
        const Vec2 point = i == 0 ? start : start + way * static_cast<float>(i) / length;
        decodeLineVector(point, !level);
    }
}

void DrawManager::decodePointVector(Vec2 point) {
    if (EditablePicture::canName(point)) stamps_.push_back(stampAt(point, radius_, radius_, true));
}

void DrawManager::decodeLineVector(Vec2 point, bool lying) {
    if (!EditablePicture::canName(point)) return;
    const int pad = drawType_ == DRAWTYPE::kCopy ? 5 : 0;
    stamps_.push_back(lying ? stampAt(point, radius_, pad, false) : stampAt(point, pad, radius_, false));
}

}  // namespace tansyfold
