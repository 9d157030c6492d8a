#pragma once

#include <vector>

#include "engine/Singleton.h"
#include "game/progress/food/Food.h"

namespace tansyfold {

/// One ingredient and its stock.
struct CAILIAO_PRO {
    Ingredient id = Ingredient::kNone;
    int unlockLevel = 0;
    int num = 0;
    int price = 5;  ///< What the warehouse pays for one.
};

/// How much of one ingredient a batch of a dish uses.
struct ZHIZUO_PRO {
    Ingredient caiLiaoId = Ingredient::kNone;
    int num = 0;
};

/// The warehouse's stock, and what each dish takes from it.
class CaiLiaoManager : public Singleton<CaiLiaoManager> {
public:
    static constexpr int kMostInStock = 99;

    CaiLiaoManager() { initCaiLiao(); }

    /// In the order of their ids.
    std::vector<CAILIAO_PRO> caiLiaoList;

    CAILIAO_PRO getCaiLiao(Ingredient id) const { return recordOrLast(caiLiaoList, id); }
    /// Changes the stock as far as it can go. The caller saves, with `LocalManager::writeLocal_CaiLiao`.
    void changeCaiLiao(Ingredient id, int delta);

    static std::vector<ZHIZUO_PRO> needsOf(Dish dish);
    /// The needs of the dish chosen for cooking; none when no dish is chosen.
    std::vector<ZHIZUO_PRO> getZhiZuoCaiLiao() const;
    /// Takes those needs out of the stock, and saves it.
    void addZhiZuo();

private:
    void initCaiLiao();
};

}  // namespace tansyfold
