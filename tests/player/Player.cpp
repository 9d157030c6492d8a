/*
 * Launches the whole game on the stage that Rig sets up, and brings it to a scene. Each launch
 * hands over the host, lets it make its launch reports and runs one frame.
 */
#include "player/Player.h"

#include "game/shell/AppDelegate.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/LoadingView.h"

namespace tansyfold {

Outset afterConsent(SavedValues more, Size window) {
    // Inserting leaves a key that is already there, so the caller's own value wins.
    more.insert({"yinsi_agree", 1});
    return {.window = window, .saved = std::move(more)};
}

Outset afterTutorial(SavedValues more, Size window) {
    more.insert({{"xinshou", 39}, {"zhongzhi_xinshou", 42}, {"caidan_xinshou", 47}, {"muchang_xinshou", 50}});
    return afterConsent(std::move(more), window);
}

Player::Player(Outset outset, HostScript script)
    : Rig(std::move(outset)), host_(journal(), std::move(script)) {
    launch();
}

Player::~Player() {
    // host_ is destroyed before ~Rig runs, so the stage has to end here, while the host still
    // exists.
    endStage();
}

void Player::launch() {
    AppDelegate::launch(host_);
    host_.onLaunched();
    frame();
}

void Player::relaunch() {
    restartStage();
    launch();
}

void Player::enter(CURRENTSCENE scene) {
    ScreenManager::getInstance().changeScene(scene);
    waitForScene();
}

void Player::waitForScene() {
    const auto uncovered = [] {
        for (Node* each : EffectLayer::getInstance().children()) {
            if (each->as<LoadingView>()) return false;
        }
        return true;
    };
    if (!waitUntil(uncovered)) throw PlayError("the loading cover stays");
}

}  // namespace tansyfold
