/*
 * Keeps the shown part as fractions of the picture; a new picture resets it to the whole, so a
 * region must be set afterwards.
 */
#include "engine/nodes/Sprite.h"

#include "engine/Stage.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/PictureCache.h"

namespace tansyfold {

void Sprite::setPicture(const std::string& file) {
    setPicture(stage().pictures().get(file));
}

void Sprite::setPicture(std::shared_ptr<Picture> picture) {
    picture_ = std::move(picture);
    part_ = Canvas::kWhole;
    setSize(picture_ ? picture_->size() : Size{});
}

void Sprite::setImage(const Image& image) {
    setPicture(std::make_shared<Picture>(image));
}

std::string Sprite::pictureFile() const {
    return picture_ ? picture_->file() : "";
}

void Sprite::setRegion(Rect region) {
    const Size whole = picture_ ? picture_->size() : Size{};
    // Without a picture that has an extent the call changes nothing, and the divisions below stay
    // defined.
    if (whole.width <= 0 || whole.height <= 0) return;
    // In a picture of 200 by 100, {50, 0, 100, 50} becomes {0.25, 0, 0.5, 0.5}.
    part_ = {region.x / whole.width, region.y / whole.height, region.width / whole.width,
             region.height / whole.height};
    setSize(region.size());
}

void Sprite::draw(Canvas& canvas) {
    if (!picture_) return;
    Rect part = part_;
    // A negative width from the far edge mirrors: x 0.25 and width 0.5 become 0.75 and -0.5.
    if (flippedX_) part = {part.right(), part.y, -part.width, part.height};
    if (flippedY_) part = {part.x, part.top(), part.width, -part.height};
    canvas.drawPicture(*picture_, Rect::of(size()), color(), part);
}

}  // namespace tansyfold
