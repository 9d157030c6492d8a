#pragma once

#include <string>
#include <string_view>

#include "art/Bitmap.h"
#include "art/Drawing.h"

namespace tansyfold {

/// A picture as an SVG file that needs nothing of its sheet, with the picture's box as its page.
std::string toSvgFile(const Drawing& drawing);

/// Such a file drawn `width` pixels wide, and high in proportion.
Bitmap paintSvgFile(std::string_view svg, int width);

}  // namespace tansyfold
