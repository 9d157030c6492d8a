#include "game/cooking/panels/ZhiZuoJiaBeiView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/food/CaiManager.h"
#include "game/services/ads/RewardVideoManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/language/LanguageManager.h"
#include "game/ui/ParManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {
namespace {

void returnToRestaurant() {
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kRestaurant);
}

}  // namespace

void ZhiZuoJiaBeiView::onRun() {
    loadPanel("qx_csb/ui_zhizuojiabei.csb");
    showInEnglish(ui("jixu"), "ying/5.png");
    const bool chinese = LanguageManager::getInstance().isChinese();
    ui("shipin/cn").setVisible(chinese);
    ui("shipin/en").setVisible(!chinese);
    addXinXi();

    sound().playEffect("QX/guzhang.mp3");
    for (const char* confetti : {"QX/caidai_texture.plist", "QX/caidai2_texture.plist"}) {
        ParManager::addParticle(confetti, stage().windowSize().at({0.5f, 1}));
    }

    addTapButton(ui("jixu"), returnToRestaurant);
    addTapButton(ui("shipin"), [this] { RewardVideoManager::getInstance().watchVideoFor(*this); });
}

void ZhiZuoJiaBeiView::addXinXi() {
    ui("guang").run(forever(rotateBy(360, 3)));
    const int dish = idOf(CaiManager::getInstance().getZhiZuoCai());
    ui<Sprite>("icon").setPicture("QX/UI/caidan/caishi_kaiqi_" + std::to_string(dish) + ".png");
}

void ZhiZuoJiaBeiView::addShiPin() {
    CaiManager::getInstance().addZhiZuo(false);
    returnToRestaurant();
}

}  // namespace tansyfold
