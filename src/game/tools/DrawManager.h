#pragma once

#include "engine/Singleton.h"
#include "game/tools/DrawCopyManager.h"

namespace tansyfold {

/// Finger painting: strokes bring the pixels of a paint picture into an editable one of the same size.
class DrawManager final : public DrawCopyManager, public Singleton<DrawManager> {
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

    /// Adds the stamps of one step, in the picture's pixels: a disc at the end and, for a brush that joins
    /// its steps, a strip across the way at each pixel of it.
    void decodeDrawImage(Vec2 start, Vec2 end);
    void decodePointVector(Vec2 point);
    /// A strip as long as the brush is wide, lying or standing.
    void decodeLineVector(Vec2 point, bool lying);

private:
    Vec2 lastPoint_;
};

}  // namespace tansyfold
