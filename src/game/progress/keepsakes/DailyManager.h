#pragma once

#include <vector>

#include "engine/Singleton.h"

namespace tansyfold {

/// One day's reward.
struct DAILY_TYPE {
    int id = 0;
    bool open = false;  ///< Claimed.
};

/// A round of seven rewards, one for each day on which the player looks in.
class DailyManager : public Singleton<DailyManager> {
public:
    static constexpr int kDayCount = 7;

    DailyManager() { initDaily(); }

    std::vector<DAILY_TYPE> dailyList;

    /// The day of the month of the last claim; 0 before the first.
    int getDailyTime() const { return dailyTime_; }
    void setDailyTime(int dayOfMonth) { dailyTime_ = dayOfMonth; }

    /// Starts a round with nothing claimed.
    void initDaily();
    /// Claims one reward, and saves.
    void openDaily(int id);
    /// Claims today's reward. False when that has been done already.
    bool openDailyView();

private:
    int dailyTime_ = 0;
};

}  // namespace tansyfold
