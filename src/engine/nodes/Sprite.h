#pragma once

#include "engine/nodes/Node.h"

namespace tansyfold {

class Image;
class Picture;

/// A node that shows a picture, stretched over its size. Its anchor starts at its centre.
class Sprite : public Node {
public:
    Sprite() { setAnchor(kCentre); }
    explicit Sprite(const std::string& file) : Sprite() { setPicture(file); }
    explicit Sprite(std::shared_ptr<Picture> picture) : Sprite() { setPicture(std::move(picture)); }

    /// A new picture gives the sprite its size. Children stay where they are.
    void setPicture(const std::string& file);
    void setPicture(std::shared_ptr<Picture> picture);
    /// Shows a copy of these pixels, one to a unit.
    void setImage(const Image& image);
    /// Null for a sprite that has none.
    const std::shared_ptr<Picture>& picture() const { return picture_; }
    /// The picture's file; empty when it has none.
    std::string pictureFile() const;

    /// Shows only this part of the picture, in units from its bottom left, and takes that size.
    void setRegion(Rect region);
    /// Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool flippedX() const { return flippedX_; }
    bool flippedY() const { return flippedY_; }

protected:
    void draw(Canvas& canvas) override;

private:
    std::shared_ptr<Picture> picture_;
    Rect part_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace tansyfold
