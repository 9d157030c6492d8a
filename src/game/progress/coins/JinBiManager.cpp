/*
 * Changes the coin balance, saves it, and then plays the matching effect. Gains fly from a node to
 * the HUD's counter and payments fly the other way, both through one helper. The effects are added
 * to the effect layer, not to the node concerned, and clean themselves up when they end.
 */
#include "game/progress/coins/JinBiManager.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/state/Deed.h"
#include "game/progress/state/LocalManager.h"
#include "game/progress/state/Records.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/hud/ZhuUiView.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

Vec2 coinCounter() {
    return ZhuUiView::get().part("xinxi/jinbi/num").worldPosition();
}

void flyCoins(Vec2 from, Vec2 to) {
    // Each coin starts hidden at the origin and appears with its sound after its own delay, so the
    // three follow each other a quarter of a second apart. The end points are fixed at the start
    // and do not follow a moving node.
    for (const float delay : {0.1f, 0.35f, 0.6f}) {
        Sprite& coin = EffectLayer::getInstance().add<Sprite>("QX/UI/jb.png");
        coin.setScale(0.7f * ScreenManager::getScreenSmallScale());
        coin.setPosition(from);
        coin.setVisible(false);
        ParManager::addNodeParticle("particle_jjj.plist", coin).setZ(-1);
        coin.run(wait(delay) >> show() >> call([] { sound().playEffect("jinbifei.mp3"); }) >>
                 moveTo(to, 0.5f) >> removeSelf());
    }
}

}  // namespace

void JinBiManager::addJinBi(int amount, const Node* from) {
    jinBi_ = saturatingAdd(jinBi_, amount);
    LocalManager::getInstance().writeLocal_JinBi();
    if (from) addJinBiFei(from->worldPosition());
}

void JinBiManager::xiaoFeiJinBi(int amount, const Node* to) {
    // The amount is widened before the minus sign because the smallest int has no positive
    // counterpart in int.
    jinBi_ = saturatingAdd(jinBi_, -std::int64_t{amount});
    LocalManager::getInstance().writeLocal_JinBi();
    countDeed(Deed::kCoinsSpent, amount);
    if (to) flyCoins(coinCounter(), to->worldPosition());
}

void JinBiManager::addJinBiFei(Vec2 from) {
    flyCoins(from, coinCounter());
}

void JinBiManager::addJinBiFeiJia(int amount, const Node& node) {
    Node& label = EffectLayer::getInstance().addChild(
        ReaderManager::getNodeFromStudio("qx_csb/cangting_jinbi.csb", kAsAuthored));
    // A node's position is relative to its parent, so the point 80 above it is converted through
    // the parent. A node without one is taken to be in world coordinates already.
    const Vec2 above = node.position() + Vec2{0, 80};
    label.setScale(ScreenManager::getScreenSmallScale());
    label.setPosition(node.parent() ? node.parent()->toWorld(above) : above);
    label.child<Label>("num").setNumber(amount);
    label.run(together(moveBy({0, 100}, 1), fadeOut(1)) >> removeSelf());
}

}  // namespace tansyfold
