#include "game/cooking/panels/ZhiZuoJiaBeiView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/food/CaiManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/ui/EffectManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

constexpr float kVideoButtonScale = 0.85f;

void click(Node& button, float scale) {
    sound().playClickToolDouDou();
    EffectManager::playToFlatToInit(button, scale);
}

void returnToRestaurant() {
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kRestaurant);
}

}  // namespace

void ZhiZuoJiaBeiView::onRun() {
    addGrayLayer();
    loadUI("qx_csb/ui_zhizuojiabei.csb");
    const bool chinese = false;  // JOIN(LanguageManager): cooking does this one
    if (!chinese) ui<Sprite>("jixu").setPicture("ying/5.png");
    ui("shipin/cn").setVisible(chinese);
    ui("shipin/en").setVisible(!chinese);
    addXinXi();

    sound().playEffect("QX/guzhang.mp3");
    for (const char* confetti : {"QX/caidai_texture.plist", "QX/caidai2_texture.plist"}) {
        ParManager::addParticle(confetti, stage().windowSize().at({0.5f, 1}));
    }

    addButton(ui("jixu"), [this] {
        click(ui("jixu"), 1);
        returnToRestaurant();
    });
    addButton(ui("shipin"), [this] {
        click(ui("shipin"), kVideoButtonScale);
        // JOIN(RewardVideoManager): cooking does this one
    });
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
