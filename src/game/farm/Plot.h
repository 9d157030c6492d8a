#pragma once

#include <optional>

#include "game/farm/Produce.h"

namespace tansyfold {

/// One plot of the farm or one pen of the ranch. Saved fields are loaded unchecked, so any value must do.
struct Plot {
    static constexpr int kTopLevel = 3;
    static constexpr int kSecondsSavedPerLevel = 20;

    int id = 0;
    int level = 1;
    bool open = false;
    bool openEffect = false;  ///< The burst that announces the plot as available has been shown.
    int kind = 0;             ///< The crop or the animal; 0 while empty.
    int startTime = 0;        ///< Wall-clock seconds, cut to 32 bits; care and speed-ups move it back.
    int eventCount = 0;       ///< Care events that the present crop or animal has had.
    bool ready = false;       ///< Not saved, like everything below.
    int upgradePrice1 = 0;
    int upgradePrice2 = 0;
    int requiredLevel = 0;
    int unlockPrice = 0;

    NONGCHANG_TYPE crop() const { return static_cast<NONGCHANG_TYPE>(kind); }
    MUCHANG_TYPE animal() const { return static_cast<MUCHANG_TYPE>(kind); }
    bool empty() const { return kind == 0; }

    /// Seconds from planting to harvest.
    int growthTime() const;
    /// Seconds since `startTime`: negative if the clock was set back, and never so large that sums overflow.
    int elapsed() const;
    /// Seconds until the harvest; negative once it is overdue.
    int secondsLeft() const { return growthTime() - elapsed(); }
    /// What the next level costs; nothing at the top level.
    std::optional<int> upgradePrice() const;
};

using NONGCHANG_PRO = Plot;
using MUCHANG_PRO = Plot;

/// The wall clock as a plot stores it.
int plotClock();

}  // namespace tansyfold
