#pragma once

#include "engine/Singleton.h"
#include "game/tools/DrawImageManager.h"

namespace tansyfold {

/// Finger painting: strokes bring the pixels of a paint picture into an editable one of the same size.
class DrawManager : public DrawImageManager, public Singleton<DrawManager> {
public:
    void onDrawBegan(Vec2 world) { lastPoint_ = world; }
    /// One step of a stroke. The sprite is given the painting at most every third step. With a null sprite,
    /// or a paint picture smaller than the editable one, nothing is painted.
    void drawImage(Sprite* sprite, Vec2 world, const std::string& initFile, const std::string& drawFile,
                   const Brush& brush);
    void onDrawEnd() {}

    /// Steps since the sprite was last given the painting.
    int getDrawLockNum() const { return drawLockNum_; }
    void setDrawLockNum(int steps) { drawLockNum_ = steps; }

private:
    Vec2 lastPoint_;
    int drawLockNum_ = 0;
};

}  // namespace tansyfold
