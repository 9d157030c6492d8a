#pragma once

#include "player/StandIns.h"

namespace tansyfold {

/// A saved game with as much to show as there can be: every dish on the menu and every plot in use.
SavedValues busyGame();

}  // namespace tansyfold
