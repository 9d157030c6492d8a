#pragma once

#include <stdexcept>

namespace tansyfold {

/// Why the game cannot start, in one line meant for the user.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tansyfold
