#pragma once

#include <vector>

#include "engine/Singleton.h"
#include "game/progress/food/Food.h"

namespace tansyfold {

/// One dish: what it earns, and how the player stands with it.
struct CAI_PRO {
    Dish id = Dish::kNone;
    int unlockLevel = 0;
    int price = 0;
    int num = 0;              ///< Portions in stock.
    bool open = false;        ///< On today's menu.
    bool openEffect = false;  ///< Its "new" badge has been seen.
    int zhiZuo = 0;           ///< Times cooked.
};

/// The dishes, the menu of the day and the dish that is being cooked. Every change to a dish is saved.
class CaiManager : public Singleton<CaiManager> {
public:
    static constexpr int kPortionsPerBatch = 5;

    CaiManager() { initCai(); }

    /// In the order of the menu, which puts the juices before the hamburger and the steak.
    std::vector<CAI_PRO> caiList;

    CAI_PRO getCai(Dish id) const { return recordOrLast(caiList, id); }
    void changeCaiNum(Dish id, int delta);
    /// Marks the dish's "new" badge as seen.
    void changeCaiOpenEffect(Dish id);
    /// Counts one more cooking of the dish.
    void changeCaiZhiZuo(Dish id);

    /// Draws the menu of the day from the dishes that the chef's level allows.
    void initCaiOpen();
    std::vector<Dish> getCaiOpenList() const;
    /// Whether the menu has changed since the dish bar last showed it.
    bool getIsHuanCai() const { return isHuanCai_; }
    void setIsHuanCai(bool changed) { isHuanCai_ = changed; }

    /// The dish chosen for cooking.
    Dish getZhiZuoCai() const { return zhiZuoCai_; }
    void setZhiZuoCai(Dish dish) { zhiZuoCai_ = dish; }
    /// The portions made since the restaurant last announced any.
    int getZhiZuoCaiNum() const { return zhiZuoCaiNum_; }
    void setZhiZuoCaiNum(int portions) { zhiZuoCaiNum_ = portions; }
    /// Stocks a batch of the chosen dish. One that `counts` also advances the cooking tasks and achievement.
    void addZhiZuo(bool counts);

private:
    void initCai();
    template <class Change>
    void changeAndSave(Dish id, Change change);

    Dish zhiZuoCai_ = Dish::kNone;
    int zhiZuoCaiNum_ = 0;
    bool isHuanCai_ = false;
};

}  // namespace tansyfold
