/*
 * Passes the host's calls on to the game. launch sets the host, builds the game and shows either
 * the consent view or the logo scene, and coming back to the foreground asks again while consent
 * is lacking.
 */
#include "game/shell/AppDelegate.h"

#include "engine/core/Log.h"
#include "game/services/Consent.h"
#include "game/services/SDKManager.h"
#include "game/services/privacy/YinSiView.h"
#include "game/services/privacy/YinSiZhengCeManager.h"
#include "game/shell/GameMain.h"
#include "game/shell/MainLayer.h"
#include "game/shell/ScreenManager.h"

namespace tansyfold {
namespace {

void askForConsent() {
    // Clears the layer first, so asking again replaces an earlier consent view and does not stack
    // a second one on it.
    MainLayer::getInstance().removeChildren();
    MainLayer::getInstance().addUINode(makeNode<YinSiView>());
}

}  // namespace

void AppDelegate::launch(Host& host) {
    logDebug("main: launching the game");
    SDKManager::getInstance().setHost(host);
    GameMain::onRun();
    YinSiZhengCeManager::getInstance().addYinSiHttp();
    if (!hasConsent()) return askForConsent();
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kLogo, false);
}

void AppDelegate::enterBackground() {
    stage().suspend();
}

void AppDelegate::enterForeground() {
    stage().resume();
    if (!hasConsent()) askForConsent();
}

void AppDelegate::report(HostEvent event, std::string text) {
    // The posted call owns the text, as it runs after report has returned.
    stage().post([event, text = std::move(text)] { SDKManager::getInstance().onHostEvent(event, text); });
}

}  // namespace tansyfold
