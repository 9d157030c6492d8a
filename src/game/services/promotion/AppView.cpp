/*
 * Builds a scrolling page of promoted apps and fills it slot by slot. onRun loads the layouts and
 * polls getHttp until both lists are in; then addXin walks the top row, and addGengDuoCeng and
 * addGengDuoIcon walk the layers below it. addIcon calls the next step only after its own icon has
 * come, so a single spinner serves the whole page and a late icon holds up the slots after it.
 * Touches go to the buttons first, then to the scroll view, and a touch that hardly moved opens
 * the app under it.
 */
#include "game/services/promotion/AppView.h"

#include <cmath>

#include "game/services/SDKManager.h"
#include "game/services/Spinner.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/SoundManager.h"
#include "game/ui/EffectManager.h"
#include "game/ui/TouchPriority.h"

namespace tansyfold {
namespace {

// Has to agree with the number of slots in the layer layout: with more slots there, the seventh of
// one layer would repeat the first app of the next, and with fewer, apps would be skipped.
constexpr int kAppsInALayer = 6;
constexpr float kLayerHeight = 220;
constexpr float kIconSeconds = 0.01f;
/// Points that a finger may stray each way and still be tapping.
constexpr float kTapSlack = 20;

AppManager& apps() {
    return AppManager::getInstance();
}

void hideAll(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) node->setVisible(false);
}

void fadeUp(Node* node) {
    if (!node) return;
    node->setOpacity(0);
    node->run(fadeIn(0.5f));
}

}  // namespace

void AppView::onRun() {
    loadBackground("apps/apps_bj_heng.csb", {.scale = SCALETYPE::kFill, .design = kServiceDesignSize});
    scroll_ = add<ScrollView>(stage().windowSize());
    scroll_->setName("scroll_view");
    scroll_->setBounces(false);
    // From here on ui() means the page inside the scroll view, so the lookups below depend on this
    // call.
    setUINode(&scroll_->content().addChild(ReaderManager::getNodeFromStudio(
        "apps/apps_heng.csb", {.align = ALIGNTYPE::kTop, .design = kServiceDesignSize})));
    // The close button in use comes from a layout of its own, added to the view and not to the
    // scroll content, so it stays put while the page moves.
    hideAll(ui().children("close"));
    hideAll(ui("gundong/xin").children());

    Node& closeNode = addChild(ReaderManager::getNodeFromStudio(
        "apps/apps_heng_close.csb", {.align = ALIGNTYPE::kTopLeft, .design = kServiceDesignSize}));
    closeNode.setX(closeNode.position().x + std::trunc(stage().safeArea().x));
    Node& close = closeNode.child("close");
    addButton(close, [this, &close] {
        EffectManager::playToFlatToInit(close, close.scale());
        sound().playEffect("apps/click_btn.mp3");
        closeView();
    });

    Node& spinner = addWanderingSpinner(ui(), ui("gundong/xin").childAt(0));
    const Callback awaitLists = [this, &spinner] {
        spinner.setVisible(true);
        whenReady(
            *this, 0.1f, [this] { return getHttp(); }, [this] { addXin(0); });
    };
    // On the first showing, filling starts only after the half second that the slide-in takes.
    if (apps().getisFirst()) {
        spinner.setVisible(false);
        run(wait(0.5f) >> call(awaitLists));
    } else {
        awaitLists();
    }
    slideInFromTheLeft(*this);
}

void AppView::onEnter() {
    // Looked up before setName below, as the view would otherwise find itself.
    const bool overAnother = parent()->find(kAppViewName) || parent()->find(kTuiChuViewName);
    setTouchPriority(overAnother ? kAppListOverDialogPriority : kAppListPriority);
    setName(kAppViewName);
    SDKManager::getInstance().hideBanner();
}

void AppView::onExit() {
    apps().setisFirst(false);
    showBannerIfLast(*this);
}

void AppView::closeView() {
    // Touches end before the wait, so a second tap cannot start the closing again.
    clearEvent(true);
    run(wait(0.3f) >> moveTo({-stage().windowSize().width, 0}, 0.5f, Ease::kBackIn) >> removeSelf());
}

/// Whether both lists are there.
bool AppView::getHttp() {
    // Polled repeatedly, yet the layout is done once: the exchange is reached only when the hot
    // list is loaded, and clears the flag then. It does not wait for the new apps, but always
    // comes before addGengDuoCeng, which needs the layer count.
    if (apps().huoBaoApps.loaded() && std::exchange(needLayout_, false)) makeRoomForHotApps();
    return apps().xinApps.loaded() && apps().huoBaoApps.loaded();
}

void AppView::makeRoomForHotApps() {
    // Rounds up: 13 apps give 18 / 6 = 3 layers, 12 give 17 / 6 = 2, and none give 0.
    gengDuoCengCount_ = (apps().huoBaoApps.size() + kAppsInALayer - 1) / kAppsInALayer;
    Node& end = ui("end");
    end.setY(ui("gundong/gengduo").position().y -
             kLayerHeight * ui("gundong/xin").scale().x * gengDuoCengCount_);
    canScroll_ = end.position().y < 0;

    const Size window = stage().windowSize();
    // With the end at y -300, extra is 320: the content grows by 320 and the page rises by as
    // much, which brings the end to 20.
    const float extra = 20 - toLocal(end.worldPosition()).y;
    scroll_->setContentSize({window.width, window.height + extra});
    ui().setY(ui().position().y + extra);
    scroll_->setOffset(scroll_->minOffset());
}

void AppView::addXin(int index) {
    const Node& row = ui("gundong/xin");
    // Ends at whichever runs out first, the slots of the row or the apps in the list.
    if (index < row.childCount() && index < apps().xinApps.size()) {
        return addIcon(row.childAt(index), apps().xinApps, index, apps().hasXinBadge(index),
                       [this, index] { addXin(index + 1); });
    }
    run(wait(apps().getisFirst() ? 0 : 0.33f) >> call([this] { addGengDuoCeng(0); }));
}

void AppView::addGengDuoCeng(int layer) {
    // Layers count up from 0 by one, so equality is enough to stop, also when there are no layers
    // at all.
    if (layer == gengDuoCengCount_) return;
    Node& shelf = ui("gundong/gengduo")
                      .addChild(ReaderManager::getNodeFromStudio("apps/apps_1ceng_heng.csb", kAsAuthored));
    hideAll(shelf.child("gengduo").children());
    shelf.setTag(layer);
    shelf.setY(-kLayerHeight * shelf.child("gengduo").scale().y * layer);
    addGengDuoIcon(layer, 0);
}

void AppView::addGengDuoIcon(int layer, int place) {
    // childAt(layer) finds the right shelf because shelves are added in layer order, to a node
    // that must have no other children before them.
    const Node& slots = ui("gundong/gengduo").childAt(layer).child("gengduo");
    // Place 3 of layer 2 shows app 6 * 2 + 3 = 15.
    const int index = kAppsInALayer * layer + place;
    if (place < slots.childCount() && index < apps().huoBaoApps.size()) {
        return addIcon(slots.childAt(place), apps().huoBaoApps, index, apps().hasHuoBaoBadge(index),
                       [this, layer, place] { addGengDuoIcon(layer, place + 1); });
    }
    run(wait(0.08f) >> call([this, layer] { addGengDuoCeng(layer + 1); }));
}

void AppView::addIcon(Node& slot, AppList& list, int index, bool badged, const Callback& next) {
    const APP_TYPE& app = list.apps()[index];
    // Decided before the wait, since afterwards the icon is there in either case.
    const bool fades = apps().getisFirst() || !app.icon;
    nameSlot(slot, app);
    moveSpinnerOnto(ui(kSpinnerName), slot);
    // The callback keeps references to the slot and to the app's entry in the list, so both must
    // stay where they are until the icon comes.
    whenIconIsThere(*this, kIconSeconds, list, index, [this, &slot, &app, fades, badged, next] {
        Node* icon = addIconTo(slot, app);
        slot.setVisible(true);
        ui(kSpinnerName).setVisible(false);
        if (fades) {
            fadeUp(icon);
            fadeUp(slot.find("name"));
        }
        if (badged) slot.add<Sprite>("apps/more_new.png").setPosition(slot.size().at({0.95f, 0.95f}));
        // After the first showing the next slot follows directly, so icons that are already there
        // appear together in one call. The first showing puts a short pause between them.
        if (!apps().getisFirst()) return next();
        run(wait(kIconSeconds) >> call(next));
    });
}

bool AppView::onTouchBegan(const Touch& touch) {
    // Returns true even when no button was hit, so the page keeps the touch and gets its later
    // moves and its end.
    if (!BaseView::onTouchBegan(touch)) scroll_->onTouchBegan(touch);
    return true;
}

void AppView::onTouchMoved(const Touch& touch) {
    if (!getClickNode() && canScroll_) scroll_->onTouchMoved(touch);
}

void AppView::onTouchEnded(const Touch& touch) {
    if (getClickNode()) return BaseView::onTouchEnded(touch);
    scroll_->onTouchEnded(touch);
    const Vec2 strayed = touch.location - touch.start;
    // Both directions must stay within the slack: a stray of (15, 18) is a tap, one of (0, 25) is
    // not.
    if (std::abs(strayed.x) <= kTapSlack && std::abs(strayed.y) <= kTapSlack) openAppAt(touch.location);
}

void AppView::openAppAt(Vec2 point) {
    const auto opensFrom = [point](const Node& slots, const AppList& list) {
        const Node* slot = firstHit(slots.children(), point);
        return slot && list.open(slot->name());
    };
    if (opensFrom(ui("gundong/xin"), apps().xinApps)) return;
    for (const Node* layer : ui("gundong/gengduo").children()) {
        if (opensFrom(layer->child("gengduo"), apps().huoBaoApps)) return;
    }
}

}  // namespace tansyfold
