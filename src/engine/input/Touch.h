#pragma once

#include "engine/core/Geometry.h"

namespace tansyfold {

/// A finger on the window, in window points.
struct Touch {
    Vec2 location;
    /// Where it was at the event before this one.
    Vec2 previous;
    /// Where it came down.
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

}  // namespace tansyfold
