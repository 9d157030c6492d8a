#pragma once

#include "player/Player.h"

namespace tansyfold {

/// Carries out one command of `tansyfold-drive`, and gives its answer as one line of JSON.
std::string drive(Player& player, std::string_view line);

}  // namespace tansyfold
