#pragma once

#include "engine/Singleton.h"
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

/// Finger painting: strokes bring the pixels of a paint picture into an editable one of the same size.
class DrawManager : public Singleton<DrawManager> {
public:
    void onDrawBegan(Vec2 world) { lastPoint_ = world; }
    /// One step of a stroke. The sprite is given the painting at most every third step. With a null sprite,
    /// or a paint picture smaller than the editable one, nothing is painted.
    void drawImage(Sprite* sprite, Vec2 world, const std::string& initFile, const std::string& drawFile,
                   const Brush& brush);
    void onDrawEnd() {}

    /// Both replace what has been painted, with the picture's own file or another, and leave the sprite
    /// alone.
    void clearDrawImage(const std::string& file) { initIcons_.reload(file, file); }
    void drawImageAll(const std::string& name, const std::string& file) { initIcons_.reload(name, file); }

    EditablePicture& getInitImageIcon(const std::string& file) { return initIcons_.get(file); }
    EditablePicture& getDrawImageIcon(const std::string& file) { return drawIcons_.get(file); }
    /// Steps since the sprite was last given the painting.
    int getDrawLockNum() const { return drawLockNum_; }
    void setDrawLockNum(int steps) { drawLockNum_ = steps; }

private:
    PictureShelf initIcons_;
    PictureShelf drawIcons_;
    Vec2 lastPoint_;
    int drawLockNum_ = 0;
};

}  // namespace tansyfold
