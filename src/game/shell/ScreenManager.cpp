/*
 * Runs the switch from one scene to the next and computes the scales that fit layouts to the
 * window. changeScene resets shared state at once, then either swaps the view directly or plays a
 * timed sequence behind a loading cover. Both ways end in loadingCallBack, which reads
 * currentScene, so that must be set before. leaving_ is true from the request until clearOldScene
 * has removed the old views.
 */
#include "game/shell/ScreenManager.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/draw/PictureCache.h"
#include "game/progress/state/DataManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/services/SDKManager.h"
#include "game/services/ads/ADManager.h"
#include "game/services/ads/RewardVideoManager.h"
#include "game/services/rating/PingFenManager.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/LoadingView.h"
#include "game/shell/MainLayer.h"
#include "game/shell/SceneViews.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UiLayer.h"
#include "game/shell/XinShouLayer.h"
#include "game/shell/hud/ZhuUiView.h"
#include "game/shell/settings/ButtonLayer.h"
#include "game/ui/HeadManager.h"
#include "game/ui/SUIView.h"
#include "game/ui/selection/SelectOperateManager.h"

namespace tansyfold {
namespace {

/// Pop-ups are asked for touches before the cover, so one that is about to go could still be used twice.
void switchOffPopUps(Node& node) {
    // The walk goes on below nodes that are left alone, since a child may have a negative priority
    // when its parent has not.
    if (node.touchPriority() < 0) node.setTouchEnabled(false);
    for (Node* child : node.children()) switchOffPopUps(*child);
}

Vec2 scaleOnScreen(const Node& node) {
    // Multiplies up to the root: 0.5 in a parent of scale 2 under a root of scale 1 gives 1.
    return node.parent() ? node.scale() * scaleOnScreen(*node.parent()) : node.scale();
}

}  // namespace

void ScreenManager::changeScene(CURRENTSCENE scene, bool withLoading) {
    RewardVideoManager::getInstance().setOpenLock(nullptr);
    SDKManager::getInstance().hideBanner();
    SelectOperateManager::getInstance().removeSelectOperate();
    SUIManager::getInstance().setSUIView_index(0);
    currentScene = scene;
    // Runs on the root, so that clearing the layers does not take the delayed call with it.
    stage().root().run(wait(0.5f) >> call([] { SDKManager::getInstance().showChaYeAds(); }));
    ButtonLayer::getInstance().setNextVisible(false);
    // This also removes a cover left from an earlier switch, on which that switch's steps run.
    EffectLayer::getInstance().removeChildren();
    XinShouLayer::getInstance().removeChildren();

    leaving_ = withLoading;
    if (withLoading) return switchBehindCover();
    // The direct way removes only the main layer's view and builds the new one within the same
    // call.
    MainLayer::getInstance().removeChildren();
    loadingCallBack();
}

void ScreenManager::clearOldScene() {
    UiLayer::getInstance().removeChildren();
    MainLayer::getInstance().removeChildren();
    SoundManager::getInstance().stopAllEffect();
    HeadManager::removeClickHead();
    HeadManager::removeMoveHead();
    leaving_ = false;
}

void ScreenManager::switchBehindCover() {
    switchOffPopUps(UiLayer::getInstance());
    switchOffPopUps(MainLayer::getInstance());
    // The cover's picture takes the memory of what is not shown; the old scene's is needed until it is gone.
    stage().pictures().dropLevelsNotDrawnLast();
    LoadingView& cover = EffectLayer::getInstance().addChild(makeNode<LoadingView>(), EffectLayer::kCoverZ);
    // The steps fall at 0.6, 1.0, 1.3 and 1.5 s, and the tiles then take another 1.5 s. Old views
    // go before dropUnused, as pictures they still use would not count as unused. The sequence
    // runs on the cover itself, which therefore outlives the reference captured in the last step.
    cover.run(sequence({
        wait(0.6f) >> call([this] { clearOldScene(); }),
        wait(0.4f) >> call([] { stage().pictures().dropUnused(); }),
        wait(0.3f) >> call([this] { loadingCallBack(); }),
        // What the old scene, the new one's first pictures and the cover itself freed would otherwise stay
        // in the allocator's heaps.
        wait(0.2f) >> call([&cover] { cover.onClear([] { stage().returnFreeMemory(); }); }),
    }));
}

void ScreenManager::loadingCallBack() {
    logDebug("showing scene " + std::to_string(static_cast<int>(currentScene)));
    if (currentScene != CURRENTSCENE::kLogo) SoundManager::getInstance().playBgSound("sound/bg.mp3");
    ZhuUiView::get().changeScene();
    ButtonLayer::getInstance().changeScene();
    // Done before greetScene, which asks for the banner again after changeScene has hidden it.
    if (DataManager& data = DataManager::getInstance(); data.getBannerCloseTime()) data.setBannerClose(false);
    greetScene();
    // Comes last, so the HUD, button and ad calls above run before the new view exists.
    MainLayer::getInstance().addUINode(makeSceneView(currentScene));
}

void ScreenManager::greetScene() {
    if (DataManager& data = DataManager::getInstance();
        currentScene == CURRENTSCENE::kHome && !data.getFirstHome()) {
        SDKManager::getInstance().onAllInit();
        // Marks the first visit, so onAllInit is not repeated when the player comes home again.
        data.setFirstHome(true);
    }
    SDKManager::getInstance().showBanner();
    if (currentScene == CURRENTSCENE::kRestaurant && XinShouManager::getInstance().isFinished()) {
        PingFenManager::getInstance().check_add_pingfen();
    }
    if (currentScene == CURRENTSCENE::kFriedShrimp) ADManager::getInstance().showInterstial();
}

float ScreenManager::getScreenBigScale(Size design) {
    // The larger ratio covers the window and may overflow one side: 2420 by 1020 gives ratios 2
    // and 1.5, so 2 here and 1.5 from getScreenSmallScale.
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
