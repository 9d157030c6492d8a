#pragma once

#include <vector>

#include "engine/Singleton.h"
#include "game/progress/decorations/CangTing.h"

namespace tansyfold {

/// One style of one of the restaurant's decorations.
struct ZHUANGXIU_PRO {
    int id = 0;
    int price = 0;
    bool open = false;  ///< Bought.
};

/// The decorations that can be bought. Which of them are in use is kept by `DataManager`.
class ZhuangXiuManager : public Singleton<ZhuangXiuManager> {
public:
    static constexpr int kStylesPerGroup = 3;

    /// The id of a group's first, second or third style.
    static constexpr int itemId(CangTing group, int style) {
        return (idOf(group) - 1) * kStylesPerGroup + style;
    }

    ZhuangXiuManager() { initZhuangXiu(); }

    std::vector<ZHUANGXIU_PRO> zhuangXiuList;

    ZHUANGXIU_PRO getZhuangXiu(int id) const { return recordOrLast(zhuangXiuList, id); }
    /// Marks the item as bought, and saves.
    void changeZhuangXiuOpen(int id);

private:
    void initZhuangXiu();
};

}  // namespace tansyfold
