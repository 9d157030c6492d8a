/*
 * Hands out packs of ingredients and coins. The free packs are granted straight from their
 * buttons, while the video pack waits until `RewardVideoManager` calls back through
 * `onVideoReward`; both ways end in `grant`.
 */
#include "game/restaurant/shop/ChongZhiView.h"

#include "game/progress/coins/JinBiManager.h"
#include "game/progress/food/CaiLiaoManager.h"
#include "game/progress/state/LocalManager.h"
#include "game/restaurant/Dishes.h"
#include "game/services/ads/RewardVideoManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {
namespace {

/// What one button of the shop gives.
struct Pack {
    // Names the button's node, from which the coins also start outside the warehouse.
    const char* button;
    const char* englishPicture;
    bool crops;
    bool ranchProduce;
    int ofEach;
    int coins;
};

constexpr Pack kVideoPack{"shipin", "ying/chongzhi/di_1.png", true, true, 2, 200};
constexpr Pack kFreePacks[] = {
    {"qian1", "ying/chongzhi/di_2.png", true, false, 30, 1000},
    {"qian2", "ying/chongzhi/di_3.png", false, true, 30, 1000},
    {"qian3", "ying/chongzhi/di_4.png", true, true, 30, 3000},
};

void grant(const Pack& pack, const Node& button) {
    CaiLiaoManager& stock = CaiLiaoManager::getInstance();
    for (const CAILIAO_PRO& ingredient : stock.caiLiaoList) {
        // The ingredient's origin picks which flag counts. "qian1" gives 30 of each crop and
        // nothing from the ranch. Unlock levels play no part, so locked ingredients are stocked
        // too.
        if (comesFromRanch(ingredient.id) ? pack.ranchProduce : pack.crops) {
            stock.changeCaiLiao(ingredient.id, pack.ofEach);
        }
    }
    // Saved once, after the whole pack has been added.
    LocalManager::getInstance().writeLocal_CaiLiao();

    // The warehouse shows its new stock by being built again, which also closes the shop.
    const bool inWarehouse = currentScene() == CURRENTSCENE::kWarehouse;
    // In the warehouse no button is passed as the starting point, as the scene change below
    // replaces the shop.
    JinBiManager::getInstance().addJinBi(pack.coins, inWarehouse ? nullptr : &button);
    if (inWarehouse) ScreenManager::getInstance().changeScene(CURRENTSCENE::kWarehouse);
}

}  // namespace

void ChongZhiView::onRun() {
    loadPanel("qx_csb/ui_chongzhi.csb");
    showInEnglish(ui("bg"), "ying/chongzhi/dikuang.png");
    showInEnglish(ui(kVideoPack.button), kVideoPack.englishPicture);
    for (const Pack& pack : kFreePacks) showInEnglish(ui(pack.button), pack.englishPicture);

    addCloseButton();
    addTapButton(ui(kVideoPack.button), [this] { RewardVideoManager::getInstance().watchVideoFor(*this); });
    for (const Pack& pack : kFreePacks) {
        // Capturing the pack by reference is sound because `kFreePacks` lives as long as the
        // program.
        addTapButton(ui(pack.button), [this, &pack] { grant(pack, ui(pack.button)); });
    }
}

void ChongZhiView::addShiPin() {
    grant(kVideoPack, ui(kVideoPack.button));
}

}  // namespace tansyfold
