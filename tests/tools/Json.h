#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Just enough JSON writing for one line of output. Each function takes and gives finished JSON text.
namespace tansyfold::json {

using Members = std::vector<std::pair<std::string, std::string>>;

std::string text(std::string_view value);
std::string number(double value);
std::string array(const std::vector<std::string>& elements);
std::string object(const Members& members);

}  // namespace tansyfold::json
