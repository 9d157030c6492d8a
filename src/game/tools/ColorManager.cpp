/*
 * Fills regions of an editable picture from points on its sprite. Each fill takes the colour under
 * the point as the target, then spreads with a work list instead of recursion, so a large region
 * cannot exhaust the call stack. The sprite is updated once the filling is done, and the marks are
 * cleared last.
 */
#include "game/tools/ColorManager.h"

namespace tansyfold {
namespace {

constexpr std::uint8_t kFilledMark = 254;

/// A pixel on the fill's work list.
struct DRAWCOLOR {
    int x;
    int y;
};

Color withAlpha(Color color, std::uint8_t alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void ColorManager::addColorImage(Sprite& sprite, const std::string& file) {
    picture_ = EditablePicture(file);
    sprite_ = sprite;
}

void ColorManager::drawColor(Vec2 world, Color color) {
    if (sprite_ && fillFrom(EditablePicture::pointOn(*sprite_, world), color)) showAndEnd();
}

void ColorManager::drawCircleColor(Vec2 world, Color color) {
    if (!sprite_) return;
    const Vec2 point = EditablePicture::pointOn(*sprite_, world);
    // Marks stay until all five fills are done, so pixels that one point filled are not filled
    // again from the next.
    for (const Vec2 offset : {Vec2{0, 0}, {-10, 0}, {0, 10}, {10, 0}, {0, -10}})
        fillFrom(point + offset, color);
    showAndEnd();
}

bool ColorManager::fillFrom(Vec2 point, Color color) {
    // The point is tested before the casts, as converting a float beyond int's range is undefined.
    if (!EditablePicture::canName(point) ||
        !onClickColor(static_cast<int>(point.x), static_cast<int>(point.y)))
        return false;
    decodeDrawImage(point, color);
    return true;
}

void ColorManager::showAndEnd() {
    picture_.showOn(*sprite_);
    drawImageEnd();
}

bool ColorManager::onClickColor(int x, int y) {
    const Color* pixel = picture_.pixel(x, y);
    // Alpha is left out of the comparison, so half transparent black counts as outline too.
    if (!pixel || withAlpha(*pixel, 255) == kBlack) return false;
    target_ = withAlpha(*pixel, 255);
    return true;
}

bool ColorManager::drawImage(int x, int y, Color color) {
    Color* pixel = picture_.pixel(x, y);
    // The target has alpha 255 and a filled pixel 254, so a filled pixel cannot match again, and
    // the spread ends even when the new colour equals the old.
    if (!pixel || *pixel != target_) return false;
    *pixel = withAlpha(color, kFilledMark);
    return true;
}

void ColorManager::decodeDrawImage(Vec2 point, Color color) {
    if (!EditablePicture::canName(point)) return;
    // Filled pixels whose neighbours are still to be tried. The order does not change the result, and the
    // newest first keeps to memory that is at hand.
    std::vector<DRAWCOLOR> work;
    const auto tryPixel = [&](int x, int y) {
        if (drawImage(x, y, color)) work.push_back({x, y});
    };
    for (const Vec2 step : {Vec2{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        tryPixel(static_cast<int>(point.x + step.x), static_cast<int>(point.y + step.y));
    }
    while (!work.empty()) {
        const auto [x, y] = work.back();
        work.pop_back();
        tryPixel(x, y - 1);
        tryPixel(x, y + 1);
        tryPixel(x - 1, y);
        tryPixel(x + 1, y);
    }
}

void ColorManager::drawImageEnd() {
    for (Color& pixel : picture_.image().pixels()) {
        if (pixel.a == kFilledMark) pixel.a = 255;
    }
}

}  // namespace tansyfold
