#include "game/tools/EditablePicture.h"

#include "engine/Stage.h"
#include "engine/ports/ImageCodec.h"
#include "engine/resources/Files.h"

namespace tansyfold {

EditablePicture::EditablePicture(const std::string& file) {
    const Files& files = stage().files();
    if (files.exists(file)) image_ = stage().images().decode(files.read(file).value_or(""));
}

void EditablePicture::showOn(Sprite& sprite) const {
    if (!image_.empty()) sprite.setImage(image_);
}

Vec2 EditablePicture::pointOn(Sprite& sprite, Vec2 world) const {
    if (sprite.size() != Size{static_cast<float>(image_.width()), static_cast<float>(image_.height())}) {
        showOn(sprite);
    }
    return sprite.toLocal(world);
}

void PictureShelf::reload(const std::string& name, const std::string& file) {
    if (const auto kept = pictures_.find(name); kept != pictures_.end()) kept->second = EditablePicture(file);
}

void PictureShelf::reloadAll() {
    for (auto& [file, picture] : pictures_) picture = EditablePicture(file);
}

}  // namespace tansyfold
