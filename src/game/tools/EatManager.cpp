#include "game/tools/EatManager.h"

#include <algorithm>
#include <array>

namespace tansyfold {
namespace {

struct BiteShape {
    /// Half its width and height, in sizes.
    Vec2 reach;
    bool round;
};

constexpr std::array<BiteShape, 4> kShapes{
    {{{1, 1}, true}, {{1, 1}, false}, {{2, 1}, false}, {{1, 2}, false}}};

}  // namespace

void EatManager::onEat(Sprite& sprite, const std::string& file, const Touch& touch, int size) {
    eatImage_ = &getEatImageIcon(file);
    const Vec2 point = EditablePicture::pointOn(sprite, touch.location);
    const BiteShape& shape = kShapes[stage().random().below(kShapes.size())];
    const Vec2 reach = shape.reach * static_cast<float>(size);

    // Only the part of the shape on the picture is walked, so that a bite of any size takes no longer than
    // the picture has pixels.
    const Image& image = eatImage_->image();
    if (EditablePicture::canName(point)) {
        const int bottom = std::max(EditablePicture::whole(point.y - reach.y), 1);
        const int left = std::max(EditablePicture::whole(point.x - reach.x), 0);
        for (int y = bottom; y <= image.height() && y <= point.y + reach.y; ++y) {
            for (int x = left; x < image.width() && x <= point.x + reach.x; ++x) {
                const Vec2 away = Vec2{static_cast<float>(x), static_cast<float>(y)} - point;
                if (!shape.round || away.x * away.x + away.y * away.y < reach.x * reach.x) onChangeRGB(x, y);
            }
        }
    }
    eatImage_->showOn(sprite);
}

void EatManager::onChangeRGB(int x, int y) {
    if (Color* pixel = eatImage_ ? eatImage_->pixel(x, y) : nullptr) *pixel = kTransparent;
}

}  // namespace tansyfold
