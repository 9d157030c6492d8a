/*
 * Shows the title screen and starts the game. onRun loads the background and the UI file, adds the
 * side buttons and badges, and after a delay plays the opening timeline, which hands over to a
 * lasting effect on the start button. Pressing start plays a farewell effect and then asks
 * ScreenManager for the restaurant.
 */
#include "game/shell/home/HomeView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/services/SDKManager.h"
#include "game/services/privacy/KeFuView.h"
#include "game/services/privacy/YinSiZhengCeView.h"
#include "game/services/promotion/MoreGamesView.h"
#include "game/services/rating/RateUsView.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/language/LanguageManager.h"
#include "game/shell/language/LanguagePaoPaoView.h"
#include "game/ui/EffectManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {

void HomeView::onRun() {
    loadBackground("qx_csb/kaichang_bj.csb");
    // Only the alignment is given, so the scale stays at the default kFit. This must precede the
    // ui() lookups below.
    loadUI("qx_csb/kaichang.csb", {.align = ALIGNTYPE::kBottom});
    addButton(
        ui("start"), [this] { onStart(); }, [] { sound().playClickToolDouDou(); });

    add<KeFuBtnView>();
    add<MoreGamesView>().setX(stage().safeArea().x);
    add<YinSiZhengCeView>();
    add<RateUsView>();
    add<LanguagePaoPaoView>();

    ui<Sprite>("title").setPicture(
        LanguageManager::getInstance().pick("QX/KC/biaoti_c.png", "QX/KC/biaoti_e.png"));
    run(wait(1.5f) >> call([this] { addStartAction(); }));
    addBadges();
}

void HomeView::addBadges() {
    const Size window = stage().windowSize();
    const float unit = ScreenManager::getScreenSmallScale();

    auto& age = add<Sprite>("Cadpa.png");
    age.setScale(unit);
    // The 300 is in window units and is not scaled: in a 1210 wide window at unit 1, a picture 60
    // wide gets x = 850.
    age.setPosition({window.width - (unit * age.size().width + 300), unit * age.size().height});

    constexpr float kNoticeScale = 0.6f;
    // Only a window higher than wide moves the notice down by the safe area's x.
    const float notch = window.height > window.width ? stage().safeArea().x : 0;
    auto& notice = add<Sprite>("fcm.png");
    // onTouchBegan finds the notice by this name.
    notice.setName("fcm");
    notice.setScale(unit * kNoticeScale);
    notice.setPosition(
        {window.width / 2, window.height - notch - (notice.size().height / 2 * kNoticeScale + 50)});
}

void HomeView::addStartAction() {
    sound().playAddTool();
    const Action pop = call([] { sound().playClickToolDouDou(); });
    ui().run(ReaderManager::getActionFromStudio(ReaderManager::kOnce));
    // Timed to run beside the timeline: the pops come at 0.5 and 1.2 s and addAction at 1.7 s,
    // which is 3.2 s after onRun.
    ui().run(wait(0.5f) >> pop >> wait(0.7f) >> pop >> wait(0.5f) >> call([this] { addAction(); }));
}

void HomeView::addAction() {
    EffectManager::playScale(ui("start"));
}

bool HomeView::onTouchBegan(const Touch& touch) {
    if (!getIsClickNode(find("fcm"), touch.location)) return BaseView::onTouchBegan(touch);
    SDKManager::getInstance().ShowZfcmJiSuan();
    // The notice has dealt with the touch, so the base class is not asked and the view does not
    // claim it.
    return false;
}

void HomeView::onStart() {
    clearEvent(true);
    Node& start = ui("start");
    sound().playEffect("sound/kaichang/kaishi.mp3");
    ParManager::addParticle("particle/kaichang/particle_ks.plist", start);
    EffectManager::playToFlatToInit(start);
    // The wait leaves time for the effects above. The loading cover then adds its own 1.3 s, so
    // the restaurant is built about 3.3 s after the press.
    start.run(wait(2) >> call([] { ScreenManager::getInstance().changeScene(CURRENTSCENE::kRestaurant); }));
}

}  // namespace tansyfold
