#pragma once

#include <iosfwd>
#include <optional>
#include <span>

#include "hosts/common/Settings.h"

namespace tansyfold {

/// What the user asked for on the command line.
struct CommandLine {
    static constexpr int kBadOption = 2;

    /// `arguments` begins with the program's name. Help and the version go to `out`, a complaint to `error`.
    CommandLine(std::span<const char* const> arguments, std::ostream& out, std::ostream& error);

    /// All but the place of the resources.
    Settings settings;
    bool verbose = false;
    /// Set when the program has nothing more to do.
    std::optional<int> exitStatus;
};

}  // namespace tansyfold
