#pragma once

#include <string_view>

namespace tansyfold {

/// Whether the text is an http or https address with a host, and free of spaces and control characters.
bool isWebAddress(std::string_view text);

}  // namespace tansyfold
