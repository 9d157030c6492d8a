/*
 * Turns touches on the farm and the ranch into changes of the plot table. onTouchBegan() picks one
 * node and keeps it as the click node; onTouchEnded() reads the action and the plot from that
 * node's name, parent and tag. Upgrades, unlocks and speed-ups go through a panel and change the
 * table only in the callback given to it, while a harvest plays its animation first and then runs
 * addShuo().
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "game/farm/Ghost.h"
#include "game/farm/NongMuChangJinDuView.h"
#include "game/farm/shops/ShengJiXinXiView.h"
#include "game/progress/food/CaiLiaoManager.h"
#include "game/progress/level/DengJiBuZuView.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/purchase/GouMaiView.h"
#include "game/progress/purchase/JiaSuView.h"
#include "game/progress/state/LocalManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UiLayer.h"
#include "game/ui/ParManager.h"
#include "game/ui/Showing.h"

// What the player does on the farm and the ranch.

namespace tansyfold {
namespace {

/// The opacity of a harvest button whose tap is still being played out.
constexpr int kLatched = 254;
constexpr int kHarvestAmount = 10;
// Equals the slowest growth time, so it finishes a plot of any level.
constexpr int kSpeedUpSeconds = 60;
constexpr int kLeastWaitWorthBuying = 11;

}  // namespace

bool NongMuChangJinDuView::onTouchBegan(const Touch& touch) {
    setClickNode(nullptr);
    // The gift box wins over whatever lies beneath it, and returning false ends the touch here
    // with no click node set.
    if (getIsClickNode(giftBox_.get(), touch.location)) {
        giftBox_->burst();
        return false;
    }
    setClickNode(findTarget(touch.location));
    Node* target = getClickNode();
    // The mark makes findTarget() skip this button, so a second tap during the shrinking cannot
    // harvest twice.
    if (target && target->name() == "shouhuo") target->setOpacity(kLatched);
    // A touch anywhere dismisses a guide.
    return target || isGuiding();
}

Node* NongMuChangJinDuView::findTarget(Vec2 point) const {
    if (ui("shengji").visible()) return firstHit(ui("shengji").children(), point);

    for (const char* group : {"jiesuo", "shijian"}) {
        if (Node* hit = firstHit(ui(group).children(), point)) return hit;
    }
    for (Node* header : ui("jindu").children()) {
        Node* button = firstHit({&header->child("shouhuo"), &header->child("jishi")}, point);
        if (button && button->opacity() != kLatched) return button;
    }
    // Grounds come last, so that a sign, bubble or button lying over one wins the touch.
    return firstHit(ui(home_.grounds).children(), point);
}

void NongMuChangJinDuView::onTouchEnded(const Touch&) {
    if (isGuiding()) {
        XinShouManager::getInstance().removeQuan();
        endGuide();
    }
    Node* target = getClickNode();
    if (!target) return;
    sound().playClickToolDouDou();

    // Signs and bubbles carry the plot id as their own tag, but the two header buttons take it
    // from their header, which is the parent.
    const Node& group = *target->parent();
    if (group.name() == "shengji") return offerUpgrade(*target);
    if (group.name() == "jiesuo") return offerUnlock(target->tag());
    if (group.name() == "shijian") return answerBubble(*target);
    if (target->name() == "jishi") return offerSpeedUp(group.tag());
    if (target->name() == "shouhuo") return pressHarvest(*target);

    const Plot& plot = home_.plots.get(target->tag());
    if (plot.open && plot.empty()) openShop(*target);
}

void NongMuChangJinDuView::offerUpgrade(Node& sign) {
    const Plot& plot = home_.plots.get(sign.tag());
    const std::optional<int> price = plot.upgradePrice();
    if (!price) return;

    // Level 1 shows 60 seconds going to 40, and level 2 shows 40 going to 20; the top level has
    // returned above.
    const int seconds = plot.growthTime();
    UiLayer::getInstance().open<ShengJiXinXiView>().addInfo(
        *price, seconds, seconds - Plot::kSecondsSavedPerLevel, &sign, whileHere([this, id = plot.id] {
            ParManager::addHuanZhuangParticle(partOf("shengji", id), false);
            home_.plots.upgrade(id);
            addXinXi();
            countDeed(home_.improvement);
            addXinShou();
        }));
}

void NongMuChangJinDuView::offerUnlock(int id) {
    const Plot& plot = home_.plots.get(id);
    // The third farm plot, for instance, needs chef level 2 before its price of 500 is offered.
    if (DengJiManager::getInstance().getDengJi() < plot.requiredLevel)
        return addDengJiBuZu(plot.requiredLevel);
    UiLayer::getInstance().open<GouMaiView>().addJiaGe(plot.unlockPrice, &partOf("jiesuo", id),
                                                       whileHere([this, id] {
                                                           home_.plots.unlock(id);
                                                           // The flying copy is taken before addXinXi()
                                                           // redresses the sign.
                                                           addJieSuoFei(partOf<Sprite>("jiesuo", id));
                                                           addXinXi();
                                                           countDeed(home_.improvement);
                                                       }));
}

void NongMuChangJinDuView::addDengJiBuZu(int level) {
    UiLayer::getInstance().open<DengJiBuZuView>().addDengJi(level);
}

void NongMuChangJinDuView::addJieSuoFei(const Sprite& sign) {
    addGhost(ui(), sign, sign.worldPosition(), 100, 0.5f);
}

void NongMuChangJinDuView::offerSpeedUp(int id) {
    const int secondsLeft = home_.plots.get(id).secondsLeft();
    if (secondsLeft < kLeastWaitWorthBuying) return;

    auto& panel = UiLayer::getInstance().open<JiaSuView>();
    panel.addJiShi(secondsLeft);
    panel.addJiaGe(home_.speedUpPrice, nullptr, whileHere([this, id] { addJiaSu(id); }));
}

// With 45 seconds left it takes off 60; with the clock 100 seconds back at level 1, 160 are left
// and 160 come off.
void NongMuChangJinDuView::addJiaSu(int id) {
    // More than a minute is left only if the clock was set back. What was paid for is a ripe plot even then.
    home_.plots.hasten(id, std::max(kSpeedUpSeconds, home_.plots.get(id).secondsLeft()));
    refresh(Refresh::kRoutine);
}

void NongMuChangJinDuView::answerBubble(Node& bubble) {
    // Hiding the bubble leaves each icon's own flag alone, so the loop can still tell which one
    // was showing.
    bubble.setVisible(false);
    for (const Node* icon : bubble.children()) {
        if (icon->visible()) startCare(icon->name(), bubble.tag());
    }
}

void NongMuChangJinDuView::pressHarvest(Node& button) {
    button.parent()->run(scaleTo(0, 0.3f) >> withNode([this](Node& header) {
                             // The header serves the next crop too, so its scale and the button's
                             // opacity, which held the latch, are restored here.
                             header.setScale(1);
                             header.child("shouhuo").setOpacity(kOpaque);
                             sound().playEffect("wancheng.mp3");
                             addShuo(header.tag());
                         }));
}

void NongMuChangJinDuView::addShuo(int id) {
    Node& place = partOf(home_.occupants, id);
    flyOff(place);
    addShouHuo(yieldOf(home_.plots.get(id)), place);
    // Clearing must wait until flyOff() and yieldOf() have used the crop, since an empty plot has
    // kind 0.
    home_.plots.clear(id);
    refresh(Refresh::kRoutine);
}

void NongMuChangJinDuView::addShouHuo(Ingredient yield, const Node& from) {
    CaiLiaoManager::getInstance().changeCaiLiao(yield, kHarvestAmount);
    LocalManager::getInstance().writeLocal_CaiLiao();
    addShuoHuoFei(yield, kHarvestAmount, from);
}

void NongMuChangJinDuView::addShuoHuoFei(Ingredient kind, int amount, const Node& from) {
    Node& badge = ui().addChild(ReaderManager::getNodeFromStudio("qx_csb/QX_shouhuo.csb", kAsAuthored));
    badge.setPosition(ui().toLocal(from.worldPosition()) + Vec2{0, 80});
    showOnlyTag(badge.child("cai"), idOf(kind));
    badge.child<Label>("num").setNumber(amount);
    badge.run(together(moveBy({0, 100}, 1), fadeOut(1)) >> removeSelf());
}

Callback NongMuChangJinDuView::whileHere(Callback callback) {
    // The handle turns false once the view is gone, and then the callback, which captures the bare
    // view pointer, is not run.
    return [view = Handle(*this), callback = std::move(callback)] {
        if (view) callback();
    };
}

}  // namespace tansyfold
