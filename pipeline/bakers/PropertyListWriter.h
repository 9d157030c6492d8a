#pragma once

#include <map>
#include <string>
#include <vector>

namespace tansyfold {

/// An XML property list whose root is a dictionary of strings.
std::string toPropertyList(const std::map<std::string, std::string>& dictionary);

/// One whose root is an array of such dictionaries.
std::string toPropertyList(const std::vector<std::map<std::string, std::string>>& dictionaries);

}  // namespace tansyfold
