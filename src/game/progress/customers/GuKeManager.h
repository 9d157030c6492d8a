#pragma once

#include <vector>

#include "engine/Singleton.h"
#include "game/progress/food/Food.h"

namespace tansyfold {

/// One of the day's customers.
struct GUKE_PRO {
    int id = 0;
    int ren = 0;     ///< The figure, 1 to 6; 0 until somebody comes in on this record.
    int zhuoZi = 0;  ///< The tag of the table; 0 again once the dish is served.
    int yiZi = 0;    ///< The tag of the chair at that table.
    Dish cai = Dish::kNone;
    bool chi = false;    ///< The dish has been served.
    bool liKai = false;  ///< The customer is done for the day.
};

/// The ten customers of the restaurant's day. They are not saved: a new run begins an empty day.
class GuKeManager : public Singleton<GuKeManager> {
public:
    static constexpr int kCustomersPerDay = 10;

    GuKeManager() { clearGuKe(); }

    std::vector<GUKE_PRO> guKeList;

    GUKE_PRO getGuKe(int id) const { return recordOrLast(guKeList, id); }
    /// The id for the next customer, or 0 when all have come.
    int getGuKeId() const;
    bool getGuKeAllJinLai() const;
    bool getGuKeAllLiKai() const;

    /// A customer comes in.
    void setGuKe(int id, int ren, int zhuoZi, int yiZi, Dish cai);
    /// A customer is served, which counts toward the chef's level and the tasks.
    void setGuKeEnd(int id);
    void clearGuKe();
};

}  // namespace tansyfold
