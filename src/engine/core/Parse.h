#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace tansyfold {

/// A value in a resource that is not what its place asks for. Loaders catch it; it never reaches the game.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The pieces between `separators`, empty ones left out.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\r\n");

float parseNumber(std::string_view text);
/// "x y", or one number that stands for both.
Vec2 parsePair(std::string_view text);
Size parseSize(std::string_view text);
/// "true", "false", "1" or "0".
bool parseBool(std::string_view text);
/// "#rgb", "#rrggbb" or "#rrggbbaa".
Color parseColor(std::string_view text);

}  // namespace tansyfold
