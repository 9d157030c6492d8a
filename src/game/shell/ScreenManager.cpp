#include "game/shell/ScreenManager.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/draw/PictureCache.h"
#include "game/services/SDKManager.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/LoadingView.h"
#include "game/shell/MainLayer.h"
#include "game/shell/SceneViews.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UiLayer.h"
#include "game/shell/XinShouLayer.h"
#include "game/ui/HeadManager.h"
#include "game/ui/SUIView.h"

namespace tansyfold {
namespace {

/// Pop-ups are asked for touches before the cover, so one that is about to go could still be used twice.
void switchOffPopUps(Node& node) {
    if (node.touchPriority() < 0) node.setTouchEnabled(false);
    for (Node* child : node.children()) switchOffPopUps(*child);
}

void clearOldScene() {
    UiLayer::getInstance().removeChildren();
    MainLayer::getInstance().removeChildren();
    SoundManager::getInstance().stopAllEffect();
    HeadManager::removeClickHead();
    HeadManager::removeMoveHead();
}

Vec2 scaleOnScreen(const Node& node) {
    return node.parent() ? node.scale() * scaleOnScreen(*node.parent()) : node.scale();
}

}  // namespace

void ScreenManager::changeScene(CURRENTSCENE scene, bool withLoading) {
    // JOIN(RewardVideoManager): setOpenLock(none)
    // JOIN(SDKManager): hideBanner()
    // JOIN(SelectOperateManager): removeSelectOperate()
    SUIManager::getInstance().setSUIView_index(0);
    currentScene = scene;
    // JOIN(SDKManager): on the root, wait 0.5 s, then showChaYeAds()
    // JOIN(ButtonLayer): setNextVisible(false)
    EffectLayer::getInstance().removeChildren();
    XinShouLayer::getInstance().removeChildren();

    if (withLoading) return switchBehindCover();
    MainLayer::getInstance().removeChildren();
    loadingCallBack();
}

void ScreenManager::switchBehindCover() {
    switchOffPopUps(UiLayer::getInstance());
    switchOffPopUps(MainLayer::getInstance());
    LoadingView& cover = EffectLayer::getInstance().addChild(makeNode<LoadingView>(), EffectLayer::kCoverZ);
    cover.run(sequence({
        wait(0.6f) >> call(clearOldScene),
        wait(0.4f) >> call([] { stage().pictures().dropUnused(); }),
        wait(0.3f) >> call([this] { loadingCallBack(); }),
        wait(0.2f) >> call([&cover] { cover.onClear(); }),
    }));
}

void ScreenManager::loadingCallBack() {
    if (currentScene != CURRENTSCENE::kLogo) SoundManager::getInstance().playBgSound("sound/bg.mp3");
    // JOIN(ZhuUiView): changeScene()
    // JOIN(ButtonLayer): changeScene()
    // JOIN(DataManager): if getBannerCloseTime(), setBannerClose(false)
    greetScene();
    MainLayer::getInstance().addUINode(makeSceneView(currentScene));
}

void ScreenManager::greetScene() {
    // JOIN(DataManager): on the first home visit, SDKManager::onAllInit() and setFirstHome(true)
    // JOIN(SDKManager): showBanner() in scenes 4 to 15
    // JOIN(PingFenManager): check_add_pingfen() in the restaurant once the tutorial is over
    // JOIN(ADManager): showInterstial() for the fried shrimp
}

float ScreenManager::getScreenBigScale(Size design) {
    return std::max(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenSmallScale(Size design) {
    return std::min(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenNodeScaleX(const Node& node) {
    return scaleOnScreen(node).x;
}

float ScreenManager::getScreenNodeScaleY(const Node& node) {
    return scaleOnScreen(node).y;
}

bool ScreenManager::getScreenNodeVisible(const Node& node) {
    return node.ancestorsVisible();
}

}  // namespace tansyfold
