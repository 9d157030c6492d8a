#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tansyfold {

/// A dictionary of an XML property list, each plain value as its text. Nested containers are left out.
using Dictionary = std::map<std::string, std::string>;

/// Empty unless `xml` is a property list whose root is a dictionary.
Dictionary parseDictionary(std::string_view xml);
/// The dictionaries of a property list whose root is an array; empty for anything else.
std::vector<Dictionary> parseDictionaries(std::string_view xml);

}  // namespace tansyfold
