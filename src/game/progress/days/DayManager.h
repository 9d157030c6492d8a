#pragma once

#include "engine/Singleton.h"

namespace tansyfold {

/// The count of finished restaurant days.
class DayManager : public Singleton<DayManager> {
public:
    int getDay() const { return day_; }
    void setDay(int day) { day_ = day; }
    /// True from the counting of a day until the next one starts. No customer comes meanwhile.
    bool getIsDay() const { return isDay_; }
    void setIsDay(bool counted) { isDay_ = counted; }

private:
    int day_ = 0;
    bool isDay_ = false;
};

}  // namespace tansyfold
