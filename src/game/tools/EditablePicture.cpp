#include "game/tools/EditablePicture.h"

#include <algorithm>
#include <cmath>

#include "engine/Stage.h"
#include "engine/draw/Picture.h"
#include "engine/ports/ImageCodec.h"
#include "engine/resources/Files.h"

namespace tansyfold {
namespace {

/// 2^24: from here on a float skips whole numbers.
constexpr float kFarthest = 16'777'216;
/// 2^30: past any picture, and within reach of an int.
constexpr float kBeyond = 1'073'741'824;

}  // namespace

EditablePicture::EditablePicture(const std::string& file) {
    const Files& files = stage().files();
    if (files.exists(file)) image_ = stage().images().decode(files.read(file).value_or(""));
}

Vec2 EditablePicture::pointOn(const Sprite& sprite, Vec2 world) {
    const std::shared_ptr<Picture>& shown = sprite.picture();
    return sprite.toLocal(world) * (shown ? shown->density() : 1);
}

bool EditablePicture::canName(Vec2 point) {
    // Also false for NaN, which fails every comparison.
    return std::abs(point.x) < kFarthest && std::abs(point.y) < kFarthest;
}

int EditablePicture::whole(float coordinate) {
    return static_cast<int>(std::clamp(coordinate, -kBeyond, kBeyond));
}

void EditablePicture::showOn(Sprite& sprite) const {
    if (image_.empty()) return;
    const std::shared_ptr<Picture>& shown = sprite.picture();
    // A sprite that shows nothing has no size to keep, and takes the pixels one to a unit.
    if (!shown) return sprite.setImage(image_);
    const Size size = sprite.size();
    sprite.setPicture(std::make_shared<Picture>(image_, shown->density()));
    sprite.setSize(size);
}

void PictureShelf::reload(const std::string& name, const std::string& file) {
    if (const auto kept = pictures_.find(name); kept != pictures_.end()) kept->second = EditablePicture(file);
}

void PictureShelf::reloadAll() {
    for (auto& [file, picture] : pictures_) picture = EditablePicture(file);
}

}  // namespace tansyfold
