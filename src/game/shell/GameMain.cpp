/*
 * Builds the root scene: it registers the resource folders, loads the saved state and the
 * skeleton, then adds the layers from bottom to top, followed by the banner backdrop and a
 * background particle. The HUD and the backdrop start hidden, and the particle waits for a draw.
 * Choosing a scene and filling the main layer is left to ScreenManager.
 */
#include "game/shell/GameMain.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/Particles.h"
#include "engine/resources/Files.h"
#include "game/progress/state/LocalManager.h"
#include "game/progress/tasks/RenWuManager.h"
#include "game/services/SDKManager.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/MainLayer.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SkeletonManager.h"
#include "game/shell/UiLayer.h"
#include "game/shell/XinShouLayer.h"
#include "game/shell/hud/ZhuUiView.h"
#include "game/shell/settings/ButtonLayer.h"

namespace tansyfold {
namespace {

/// What lies behind the host's banner, in the top right corner.
void addBannerBackdrop(Node& root) {
    const auto height = static_cast<float>(SDKManager::getInstance().getBannerHeight());
    const auto width = static_cast<float>(SDKManager::getInstance().getBannerWidth());
    const Size window = stage().windowSize();

    Sprite& backdrop = root.add<Sprite>("ad.png");
    backdrop.setName("banner_bg");
    backdrop.setAnchor({0.5f, 0});
    // The anchor is the middle of the bottom edge, so x lies half a banner in from the right: a
    // 300 by 50 banner in a 1210 by 680 window gives (1060, 630).
    backdrop.setPosition({window.width - width / 2, window.height - height});
    backdrop.setVisible(false);

    Sprite& plate = backdrop.addChild(makeNode<Sprite>("hei.png"), -1);
    plate.setAnchor({0.5f, 0});
    plate.setPosition(backdrop.size().at({0.5f, 0}));
    plate.setSize({width, height});
}

void addBackgroundParticle(Node& root) {
    Particles& particle = root.add<Particles>("particle/beijng/particle_tu.plist");
    particle.setPosition(stage().windowSize().centre());
    particle.setScale(ScreenManager::getScreenSmallScale());
    // Not in the first picture, which the logo keeps to a single kind of draw.
    particle.setVisible(false);
    particle.run(waitForDraw() >> show());
}

}  // namespace

void GameMain::onRun() {
    // Comes first, because later steps load files by relative name.
    for (const char* folder : {"common", "sound", "particle"}) stage().files().addSearchPath(folder);
    LocalManager::getInstance().readLocal();
    // Called for its constructor, which loads the skeleton data.
    SkeletonManager::getInstance();

    Node& root = stage().root();
    // addTo moves the layer's one owned instance into the root, so each layer can be placed just
    // once.
    MainLayer::addTo(root);
    ButtonLayer::addTo(root);
    ZhuUiView& hud = root.add<ZhuUiView>();
    hud.setName(ZhuUiView::kName);
    hud.setVisible(false);
    UiLayer::addTo(root);
    XinShouLayer::addTo(root);
    EffectLayer::addTo(root);

    RenWuManager::getInstance().addRenWu();
    addBannerBackdrop(root);
    addBackgroundParticle(root);
}

}  // namespace tansyfold
