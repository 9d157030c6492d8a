/*
 * Celebrates a finished dish and leads back to the restaurant by either button, with the video
 * adding a batch on the way.
 */
#include "game/cooking/panels/ZhiZuoJiaBeiView.h"

#include "game/progress/food/CaiManager.h"
#include "game/progress/level/Celebration.h"
#include "game/shell/ScreenManager.h"

namespace tansyfold {
namespace {

void returnToRestaurant() {
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kRestaurant);
}

}  // namespace

void ZhiZuoJiaBeiView::onRun() {
    loadOffer("qx_csb/ui_zhizuojiabei.csb", "jixu", returnToRestaurant);
    celebrate();
}

void ZhiZuoJiaBeiView::addShiPin() {
    // The batch is added before the scene change is requested.
    CaiManager::getInstance().addZhiZuo(false);
    returnToRestaurant();
}

}  // namespace tansyfold
