#pragma once

#include <string>

namespace tansyfold {

/// The resource tree of the build that made this program.
std::string resourceRoot();

}  // namespace tansyfold
