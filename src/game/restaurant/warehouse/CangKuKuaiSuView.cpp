/*
 * Offers two ways to the dish chosen for cooking: its recipe scene, or `addShiPin`, which credits
 * the dish through `CaiManager` and returns to the restaurant.
 */
#include "game/restaurant/warehouse/CangKuKuaiSuView.h"

#include "game/progress/food/CaiManager.h"
#include "game/restaurant/Dishes.h"

namespace tansyfold {

void CangKuKuaiSuView::onRun() {
    loadOffer("qx_csb/ui_zhizuokuaisu.csb", "zhizuo", [] {
        ScreenManager::getInstance().changeScene(recipeSceneOf(CaiManager::getInstance().getZhiZuoCai()));
    });
}

void CangKuKuaiSuView::addShiPin() {
    CaiManager::getInstance().addZhiZuo(true);
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kRestaurant);
}

}  // namespace tansyfold
