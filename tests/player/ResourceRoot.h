#pragma once

#include <string>

namespace tansyfold {

/// The resource tree of the build that made this program.
std::string resourceRoot();
/// The top of the sources it was made from.
std::string sourceRoot();

}  // namespace tansyfold
