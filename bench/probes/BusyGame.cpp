/*
 * Puts together the values of a save with six open plots on each kind of land, all in use.
 */
#include "probes/BusyGame.h"

#include <fmt/core.h>

#include "game/progress/level/DengJiManager.h"
#include "game/services/rating/PingFenManager.h"
#include "restaurant/Kitchens.h"

namespace tansyfold {

SavedValues busyGame() {
    constexpr int kPlots = 6;
    SavedValues values{{"dengji", DengJiManager::kTopLevel}, {"jinbi", 9000}, {PingFenManager::kRatedKey, 1}};
    for (int plot = 1; plot <= kPlots; ++plot) {
        for (const char* land : {"nongchang", "muchang"}) {
            // Makes keys such as "nongchang3_open" and "muchang3_open_effect".
            values[fmt::format("{}{}_open", land, plot)] = 1;
            values[fmt::format("{}{}_open_effect", land, plot)] = 1;
        }
        // No two plots of a land hold the same: the first land gets 1 to 6, the second 2 to 7.
        values[fmt::format("nongchang{}_zhongzi", plot)] = plot;
        values[fmt::format("muchang{}_dongwu", plot)] = plot + 1;
    }
    // Works from the inside out: portions, then stock, then the tutorial, each on the result of
    // the one before.
    return afterTutorial(withStock(20, withPortions(5, std::move(values)))).saved;
}

}  // namespace tansyfold
