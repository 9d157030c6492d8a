/*
 * Turns text from resources into typed values, and throws ParseError for text that does not fit.
 * Sizes are read as pairs and pairs as numbers, so an error may quote just the word at fault.
 * White space around numbers is skipped, but around flags and colours it is refused.
 */
#include "engine/core/Parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tansyfold {
namespace {

[[noreturn]] void refuse(std::string_view text, std::string_view expected) {
    throw ParseError('"' + std::string(text) + "\" is not " + std::string(expected));
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        // The last piece has no separator after it, and npos becomes the text's end. Pieces point
        // into the text, which must outlive them.
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

float parseNumber(std::string_view text) {
    const auto words = split(text);
    if (words.size() != 1) refuse(text, "a number");
    double value = 0;
    const auto [end, error] = std::from_chars(words[0].begin(), words[0].end(), value);
    // The negated comparison also refuses NaN, which from_chars accepts. "1.5x" fails because
    // reading ends before the x.
    if (error != std::errc{} || end != words[0].end() || !(std::abs(value) < 1e9)) refuse(text, "a number");
    return static_cast<float>(value);
}

Vec2 parsePair(std::string_view text) {
    const auto words = split(text);
    if (words.empty() || words.size() > 2) refuse(text, "one or two numbers");
    // A single word is both front and back, so "3" gives {3, 3}.
    return {parseNumber(words.front()), parseNumber(words.back())};
}

Size parseSize(std::string_view text) {
    const Vec2 pair = parsePair(text);
    if (pair.x < 0 || pair.y < 0) refuse(text, "a size");
    return {pair.x, pair.y};
}

bool parseBool(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    refuse(text, "true or false");
}

Color parseColor(std::string_view text) {
    if (!text.starts_with('#')) refuse(text, "a colour");
    std::string digits(text.substr(1));
    // "#1af" becomes "11aaff", then gains "ff" to be opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";

    std::uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    // Eight hex digits just fill the 32 bits, so none overflow.
    if (digits.size() != 8 || std::from_chars(digits.data(), last, value, 16).ptr != last) {
        refuse(text, "a colour");
    }
    // 0x11223344 gives 0x112233 as colour and 0x44 as alpha.
    Color color = Color::rgb(value >> 8);
    color.a = static_cast<std::uint8_t>(value);
    return color;
}

}  // namespace tansyfold
