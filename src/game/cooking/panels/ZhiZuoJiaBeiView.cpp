#include "game/cooking/panels/ZhiZuoJiaBeiView.h"

#include "game/progress/food/CaiManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

void returnToRestaurant() {
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kRestaurant);
}

}  // namespace

void ZhiZuoJiaBeiView::onRun() {
    loadOffer("qx_csb/ui_zhizuojiabei.csb", "jixu", returnToRestaurant);
    sound().playEffect("QX/guzhang.mp3");
    for (const char* confetti : {"QX/caidai_texture.plist", "QX/caidai2_texture.plist"}) {
        ParManager::addParticle(confetti, stage().windowSize().at({0.5f, 1}));
    }
}

void ZhiZuoJiaBeiView::addShiPin() {
    CaiManager::getInstance().addZhiZuo(false);
    returnToRestaurant();
}

}  // namespace tansyfold
