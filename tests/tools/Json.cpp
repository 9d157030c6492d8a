/*
 * Builds JSON by joining strings: `text` and `number` make single values, while `array` and
 * `object` expect values that are JSON already.
 */
#include "tools/Json.h"

#include <fmt/format.h>

#include <cmath>

namespace tansyfold::json {

std::string text(std::string_view value) {
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", int{c}) : std::string(1, c);
    }
    return quoted + '"';
}

std::string number(double value) {
    // Keeps three decimals, so 1.23456 becomes 1.235. JSON has no infinity or NaN.
    return std::isfinite(value) ? fmt::format("{}", std::round(value * 1000) / 1000) : "null";
}

std::string array(const std::vector<std::string>& elements) {
    return fmt::format("[{}]", fmt::join(elements, ", "));
}

std::string object(const Members& members) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : members) pairs.push_back(text(name) + ": " + value);
    return fmt::format("{{{}}}", fmt::join(pairs, ", "));
}

}  // namespace tansyfold::json
