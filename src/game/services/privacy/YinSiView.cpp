/*
 * Takes a parent from the consent page to the permission page and on to the logo scene. `agree`
 * stores the consent and swaps the pages, and `leave` acts on the permission and changes the
 * scene. No member holds the state of the switch: `setAllowed` writes it as the visibility of the
 * two faces, and `leave` reads it from there.
 */
#include "game/services/privacy/YinSiView.h"

#include "engine/actions/Actions.h"
#include "game/services/Consent.h"
#include "game/services/SDKManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/settings/ButtonLayer.h"

namespace tansyfold {
namespace {

constexpr auto kPermissionPage = "quanxian_root";
/// The faces of the switch are named for what a tap on them does.
constexpr auto kAllow = "quanxian_root/btn_agree";
constexpr auto kForbid = "quanxian_root/btn_disagree";

void showLogo() {
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kLogo, false);
}

}  // namespace

void YinSiView::onRun() {
    sound().playEffect("yinsizhengce_res/tanchukuang.mp3");
    loadUI("yinsizhengce_res/yinsi_view_heng.csb", kServiceFitted);
    Node& consentPage = ui("di");
    // The window's centre has to be converted, because a node's position is relative to its
    // parent.
    consentPage.setPosition(consentPage.toParentSpace(stage().windowSize().centre()));
    canTouch_ = true;
    ButtonLayer::getInstance().setVisible(false);
    ui(kPermissionPage).setVisible(false);
    // The switch starts at allowed, so a parent who only taps ok grants the permission.
    setAllowed(true);

    addInstantButton("di/agree", [this] { agree(); });
    addInstantButton("di/disagree", [] { SDKManager::getInstance().onExit(); });
    addInstantButton("di/yinsi_lianjie", [] { SDKManager::getInstance().onYinSiZhengCe(); });
    addInstantButton("di/yinsi_ertong_lianjie", [] { SDKManager::getInstance().onYinSiZhengCeErTong(); });
    addInstantButton(kAllow, [this] { setAllowed(true); });
    addInstantButton(kForbid, [this] { setAllowed(false); });
    addButton(ui("quanxian_root/btn_ok"), {}, [this] { leave(); });
}

void YinSiView::addInstantButton(std::string_view path, Callback act) {
    addButton(ui(path), {}, [act = std::move(act)] {
        sound().playClickToolDouDou();
        act();
    });
}

// While `canTouch_` is false no button hears of the touch, yet it is still reported as taken.
bool YinSiView::onTouchBegan(const Touch& touch) {
    if (canTouch_) BaseView::onTouchBegan(touch);
    return true;
}

void YinSiView::agree() {
    stage().store().setBool(kConsentKey, true);
    ui("di").setVisible(false);
    Node& page = ui(kPermissionPage);
    page.setVisible(true);
    page.setScale(0);
    canTouch_ = false;
    // The page grows from nothing in 0.35 seconds, and only the end of that action lets touches
    // through again.
    page.run(scaleTo(1, 0.35f) >> call([this] { canTouch_ = true; }));
}

void YinSiView::setAllowed(bool allowed) {
    ui(kAllow).setVisible(!allowed);
    ui(kForbid).setVisible(allowed);
}

void YinSiView::leave() {
    Node& page = ui(kPermissionPage);
    page.setVisible(false);
    // A visible forbid face means that the permission is on. When it is off nothing is written,
    // and readers of the key fall back on their default.
    if (!ui(kForbid).visible()) return showLogo();

    const auto askTheHost = [] {
        stage().store().setBool(kPermissionKey, true);
        SDKManager::getInstance().showAuthority();
    };
    // The hidden page carries this sequence, so it must stay in the tree until the end: the host
    // is asked after 0.2 seconds, and the logo follows at 0.5.
    page.run(wait(0.2f) >> call(askTheHost) >> wait(0.3f) >> call(showLogo));
}

}  // namespace tansyfold
