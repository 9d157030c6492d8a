#pragma once

#include <vector>

#include "game/tools/EditablePicture.h"

namespace tansyfold {

/// How a stroke takes paint from the second picture.
enum class DRAWTYPE {
    kCopy = 0,   ///< pixel for pixel, as on a scratch card
    kCover = 1,  ///< fully at the middle of the brush, not at all at its rim
    kClear = 2,  ///< 40 % of the way with each stamp
};

/// The brush of one stroke step.
struct Brush {
    DRAWTYPE drawType = DRAWTYPE::kCopy;
    /// In pixels; below 1 it paints nothing.
    int radius = 0;
    /// Whether the way from the step before is painted too.
    bool isAuto = false;
};

/// One stamp of the brush, with inclusive bounds.
struct DrawRect {
    int left, right, bottom, top;
    int centreX, centreY;
    bool circular;
};

/// The pictures and the brush of finger painting, and the walk that stamps paint from one into the other.
class DrawImageManager {
public:
    /// The editable picture and the paint picture of that file, each loaded on first use. They are kept
    /// apart, so that one file can be both.
    EditablePicture& getInitImageIcon(const std::string& file) { return initIcons_.get(file); }
    EditablePicture& getDrawImageIcon(const std::string& file) { return drawIcons_.get(file); }

    // What the last stroke step painted with, and how.
    virtual EditablePicture* getInitImage() const { return initImage_; }
    virtual void setInitImage(EditablePicture* picture) { initImage_ = picture; }
    virtual EditablePicture* getDrawImage() const { return drawImage_; }
    virtual void setDrawImage(EditablePicture* picture) { drawImage_ = picture; }
    virtual bool getIsAuto() const { return isAuto_; }
    virtual void setIsAuto(bool isAuto) { isAuto_ = isAuto; }
    virtual int getRadius() const { return radius_; }
    virtual void setRadius(int radius) { radius_ = radius; }
    virtual DRAWTYPE getDrawType() const { return drawType_; }
    virtual void setDrawType(DRAWTYPE drawType) { drawType_ = drawType; }
    /// Steps since the sprite was last given the painting.
    virtual int getDrawLockNum() const { return drawLockNum_; }
    virtual void setDrawLockNum(int steps) { drawLockNum_ = steps; }

protected:
    /// What a stamp does to one pixel of the editable picture, given the paint's pixel at the same place and
    /// the whole pixels between it and the stamp's centre.
    using PixelRule = void (*)(Color& pixel, Color paint, int distance, int radius);

    /// Applies the rule to each pixel of each stamp, once a stamp, and notes whether it reached any. It
    /// reaches none without a radius, or with paint that is smaller than the picture.
    void drawStamps(PixelRule rule);
    /// Takes the pixel `parts` out of `of` of the way to the paint, rounding down, so that a whole share is
    /// exact.
    static void blend(Color& pixel, Color paint, int parts, int of);

    std::vector<DrawRect> stamps_;
    PictureShelf initIcons_;
    PictureShelf drawIcons_;
    bool changed_ = false;
    EditablePicture* initImage_ = nullptr;
    EditablePicture* drawImage_ = nullptr;
    bool isAuto_ = false;
    int radius_ = 0;
    DRAWTYPE drawType_ = DRAWTYPE::kCopy;
    int drawLockNum_ = 0;
};

}  // namespace tansyfold
