#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace tansyfold {

/// Why the game cannot start: one line for standard error, and a few sentences that a parent can read.
class StartupError : public std::runtime_error {
public:
    /// `explanation` follows a sentence that says that the game cannot start. Each of its sentences begins
    /// with a capital, and a file or folder that it names stands on a line of its own.
    StartupError(const std::string& line, std::string explanation)
        : std::runtime_error(line), explanation_(std::move(explanation)) {}

    const std::string& explanation() const { return explanation_; }

private:
    std::string explanation_;
};

}  // namespace tansyfold
