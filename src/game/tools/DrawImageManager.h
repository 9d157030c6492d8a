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

/// The pixel work of finger painting: it keeps the pictures, and stamps paint from one into another.
class DrawImageManager {
public:
    /// The editable picture and the paint picture of that file, each loaded on first use.
    EditablePicture& getInitImageIcon(const std::string& file) { return initIcons_.get(file); }
    EditablePicture& getDrawImageIcon(const std::string& file) { return drawIcons_.get(file); }

    /// Both replace what has been painted, with the picture's own file or another, and leave the sprite
    /// alone.
    void clearDrawImage(const std::string& file) { initIcons_.reload(file, file); }
    void drawImageAll(const std::string& name, const std::string& file) { initIcons_.reload(name, file); }

protected:
    /// Whether a pixel was reached. None is without a radius, or with paint that is smaller than the picture.
    static bool applyStamps(const std::vector<DrawRect>& stamps, const Brush& brush, EditablePicture& picture,
                            const Image& paint);

private:
    PictureShelf initIcons_;
    PictureShelf drawIcons_;
};

}  // namespace tansyfold
