/*
 * Helpers for the words and numbers that stand in attributes and manifests.
 */
#include "source/Text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace tansyfold::text {

std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end of the text. "a;;b" split at ";"
        // gives "a" and "b", as the empty piece between is dropped.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (auto piece = trimmed(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::optional<double> toNumber(std::string_view text) {
    double number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Trailing characters, as in "5px", are refused, and so are "inf" and "nan", which from_chars
    // would accept.
    if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string fromNumber(double number) {
    std::string text = fmt::format("{:.6f}", number);
    // 2.5 goes from "2.500000" to "2.5", and 100 from "100.000000" to "100." and then "100". The
    // point stops the trimming before the zeros of the whole part.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace tansyfold::text
