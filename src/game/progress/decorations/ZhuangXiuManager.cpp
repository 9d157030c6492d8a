/*
 * Expands a price table by group into a flat list with one record per style, and marks records as
 * bought. The list holds ownership and prices, while the ids tie each record to its group and
 * style.
 */
#include "game/progress/decorations/ZhuangXiuManager.h"

#include "game/progress/state/LocalManager.h"

namespace tansyfold {
namespace {

struct Prices {
    CangTing group;
    int ofStyle[ZhuangXiuManager::kStylesPerGroup];
};

constexpr Prices kPrices[] = {
    {CangTing::kMen, {0, 800, 1200}},    {CangTing::kPenZai, {0, 500, 800}},
    {CangTing::kQiang, {0, 800, 1200}},  {CangTing::kDiBan, {0, 800, 1200}},
    {CangTing::kDiTan, {0, 600, 1000}},  {CangTing::kChuang, {0, 600, 1000}},
    {CangTing::kZhuoYi, {0, 800, 1500}},
};

}  // namespace

void ZhuangXiuManager::initZhuangXiu() {
    for (const auto& [group, prices] : kPrices) {
        for (int style = 1; style <= kStylesPerGroup; ++style) {
            // Styles count from 1 and prices from 0. The pot plant's third style gets id (2 - 1) *
            // 3 + 3 = 6 and price 800.
            zhuangXiuList.push_back({.id = itemId(group, style), .price = prices[style - 1]});
        }
    }
}

void ZhuangXiuManager::changeZhuangXiuOpen(int id) {
    ZHUANGXIU_PRO* item = findRecord(zhuangXiuList, id);
    if (!item || item->open) return;
    item->open = true;
    LocalManager::getInstance().writeLocal_ZhuangXiu();
}

}  // namespace tansyfold
