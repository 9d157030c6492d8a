#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Image.h"

namespace tansyfold {

/// The pixels of a PNG file of 8-bit RGBA that is not interlaced and names no colour space, which is what the
/// game's own pictures are, in a third of the time that libpng takes: libdeflate inflates the whole image at
/// once, into the memory that it then fills. Nothing for a file of any other kind or one that is not quite
/// right, which libpng must judge. That includes pixels compressed with less than the largest window that
/// do not fit in it, since libpng refuses a distance that reaches past the window. The size that the file
/// gives must have been judged already.
std::optional<Image> decodePlainPng(std::string_view bytes);

}  // namespace tansyfold
