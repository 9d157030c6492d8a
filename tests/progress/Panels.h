#pragma once

#include "game/shell/UiLayer.h"
#include "player/Player.h"
#include "support/Looking.h"

namespace tansyfold {

/// Long enough for a pop-up to have grown, or to have gone.
inline constexpr double kPopSeconds = 0.6;

/// Taps something that opens or closes a pop-up, and waits for that.
inline void tapAndSettle(Player& player, std::string_view path) {
    player.tap(path);
    player.wait(kPopSeconds);
}

/// A save in which just these tasks are current.
inline SavedValues withTasks(std::initializer_list<int> ids, SavedValues more = {}) {
    for (const int id : ids) more["renwu" + std::to_string(id) + "_shuaxin"] = 1;
    return more;
}

}  // namespace tansyfold
