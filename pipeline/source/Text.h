#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tansyfold::text {

std::string trimmed(std::string_view text);

/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

/// The number that the whole text spells, if it does.
std::optional<double> toNumber(std::string_view text);

/// At most six decimals, without trailing zeros or an exponent.
std::string fromNumber(double number);

}  // namespace tansyfold::text
