#pragma once

#include "engine/core/Geometry.h"

namespace tansyfold {

/// The game's fixed area of points, as large as it fits in the middle of a window of any shape.
class Letterbox {
public:
    Letterbox(Size points, Size pixels);

    /// Where the points lie, in whole pixels from the window's top left.
    Rect viewport() const { return viewport_; }
    /// The point, y up, at these fractions of the window from its top left. On a bar it is outside the area.
    Vec2 pointAt(Vec2 fraction) const;

private:
    Size points_;
    Size pixels_;
    Rect viewport_;
};

}  // namespace tansyfold
