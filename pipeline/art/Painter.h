#pragma once

#include "art/Bitmap.h"
#include "art/Drawing.h"

namespace tansyfold {

constexpr int kPixelsPerUnit = 2;

/// Draws a picture, a whole number of units wide and high. Throws a Mistake if it shows nothing.
Bitmap paint(const Drawing& drawing);

}  // namespace tansyfold
