/*
 * Runs the dish bar of the restaurant, from which dishes are dragged to customers or sent to be
 * cooked. On opening it picks a panel to fit the menu and fills in the portions; after a pause it
 * announces what has just been cooked and moves the tutorial on. A touch on a dish in stock starts
 * a drag, which serves the moment it reaches the table of a customer waiting for that dish,
 * without a release. The tag of each tile says which dish it is, and carried_ keeps the dish of
 * the current drag.
 */
#include "game/restaurant/dining/CanTingCanView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "game/progress/coins/CunQianGuanManager.h"
#include "game/progress/food/CaiManager.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/restaurant/Dishes.h"
#include "game/restaurant/dining/CanTingView.h"
#include "game/restaurant/dining/GuKeView.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/hud/ZhuUiView.h"
#include "game/ui/HeadManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

/// The smaller menus are always the first dishes, so only the largest panel is filled at run time.
constexpr int kFewestTiles = 2;
constexpr int kMostTiles = 4;
constexpr int kMenuBookLevel = 1;
constexpr const char* kNewBadge = "new";

/// A step of the tutorial at which a tap on a dish sends it to be cooked.
struct CookingLesson {
    Lesson step;
    Dish dish;
    Lesson next;
};

constexpr CookingLesson kCookingLessons[] = {
    {Lesson::kTapFirstDish, Dish::kButterPotato, Lesson::kTapPotato},
    {Lesson::kTapSecondDish, Dish::kPotatoSalad, Lesson::kTapMissingPotato},
    {Lesson::kTapSalad, Dish::kPotatoSalad, Lesson::kTapSaladPotato},
};

// Records which dish is being made and resets the count of finished portions before leaving.
// addZhiCaiNew reads both on the next visit, and a count still at 0 means nothing is announced.
void goAndCook(Dish dish) {
    CaiManager::getInstance().setZhiZuoCai(dish);
    CaiManager::getInstance().setZhiZuoCaiNum(0);
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kWarehouse);
}

void showNewBadge(Node& tile, bool shown) {
    // Taking away an earlier badge first keeps a repeated call from stacking two.
    tile.removeChild(kNewBadge);
    if (!shown) return;
    Sprite& badge = tile.add<Sprite>("QX/UI/chengjiu/new.png");
    badge.setName(kNewBadge);
    badge.setPosition({67.9f, 95.5f});
}

}  // namespace

void CanTingCanView::onRun() {
    loadUI("qx_csb/cangting_can.csb", {.align = ALIGNTYPE::kBottom});
    addCan();
    addCanNum();
    run(wait(1.5f) >> call([this] {
            addZhiCaiNew();
            addXinShou();
        }));
}

void CanTingCanView::addCan() {
    CaiManager& dishes = CaiManager::getInstance();
    const std::vector<Dish> menu = dishes.getCaiOpenList();
    const int count = static_cast<int>(menu.size());
    // One open dish still gets can2, three get can3 and four get can4.
    panel_ = ui("can/can" + std::to_string(std::clamp(count, kFewestTiles, kMostTiles)));
    for (Node* panel : ui("can").children()) panel->setVisible(panel == panel_.get());

    for (int i = 0; i < panel_->childCount(); ++i) {
        Node& tile = panel_->childAt(i);
        // The tags set here are what dishOf reads later for portions, touches and drags, so they
        // must be in place before addCanNum runs.
        if (count == kMostTiles) {
            tile.setTag(idOf(menu[i]));
            tile.child<Sprite>("icon").setPicture(platePicture(menu[i]));
        }
        // A menu of one or two dishes shows no badges. The test also guards the index: with one
        // open dish, can2 has a second tile but menu has no second entry.
        if (count > kFewestTiles) showNewBadge(tile, !dishes.getCai(menu[i]).openEffect);
        if (dishes.getIsHuanCai()) ParManager::addChuXianParticle(tile);
    }
    // Cleared after the loop, so that every tile gets its particles and the next visit gets none.
    dishes.setIsHuanCai(false);
}

// Runs on opening and again after each serving. A dish with no portions left changes to its
// picture from the "hui" set.
void CanTingCanView::addCanNum() {
    for (const Node* tile : panel_->children()) {
        const int portions = CaiManager::getInstance().getCai(dishOf(*tile)).num;
        tile->child<Label>("num").setNumber(portions);
        if (portions <= 0) {
            tile->child<Sprite>("icon").setPicture(numberedPicture("QX/CT/hui/tiepai_caishi_", tile->tag()));
        }
    }
}

void CanTingCanView::addZhiCaiNew() {
    CaiManager& dishes = CaiManager::getInstance();
    if (dishes.getZhiZuoCai() == Dish::kNone || dishes.getZhiZuoCaiNum() < 1) return;
    sound().playEffect("wancheng.mp3");
    if (const Node* tile = panel_->findByTag(idOf(dishes.getZhiZuoCai()))) {
        Node& news =
            ui().addChild(ReaderManager::getNodeFromStudio("qx_csb/canting_zhizuocai.csb", kAsAuthored));
        // The tile and the news hang under different parents, so the position goes through world
        // coordinates.
        news.setPosition(ui().toLocal(tile->worldPosition()));
        news.child<Label>("num").setNumber(dishes.getZhiZuoCaiNum());
        news.run(together(fadeTo(100, 1.5f), moveBy({0, 100}, 1.5f)) >> wait(0.2f) >> removeSelf());
    }
    // Cleared even when no tile matched the dish, so the same portions are not announced again on
    // the next visit.
    dishes.setZhiZuoCai(Dish::kNone);
    dishes.setZhiZuoCaiNum(0);
}

Node* CanTingCanView::tutorialTile(Dish dish) const {
    // The tutorial looks in can2 directly and not in panel_, as does onTutorialTouch.
    return ui("can/can2").findByTag(idOf(dish));
}

void CanTingCanView::addXinShou() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.isFinished()) {
        // The menu book lesson is offered only once, to a player who has finished the main
        // tutorial and is at level 1.
        if (tutorial.getCaiDanXinShouIndex() != MenuLesson::kNotStarted) return;
        if (DengJiManager::getInstance().getDengJi() != kMenuBookLevel) return;
        tutorial.setCaiDanXinShouIndex(MenuLesson::kTapBook);
        tutorial.addStepCaiDan(&ZhuUiView::get().part("caidan"));
    } else if (tutorial.isAt(Lesson::kFinishingFirstDish)) {
        tutorial.setXinShouIndex(Lesson::kServeFirstDish);
        Node* tile = tutorialTile(Dish::kButterPotato);
        tutorial.addStep(tile);
        // Leads from the tile to the first chair, so the restaurant must have at least one.
        HeadManager::addMoveHead(*tile, *restaurant_.chairs().front());
    } else if (tutorial.isAt(Lesson::kEnteringRestaurant)) {
        tutorial.setXinShouIndex(Lesson::kTapSalad);
        tutorial.addStep(tutorialTile(Dish::kPotatoSalad));
    }
}

bool CanTingCanView::onTouchBegan(const Touch& touch) {
    const XinShouManager& tutorial = XinShouManager::getInstance();
    if (!tutorial.isFinished()) return onTutorialTouch(touch);
    if (tutorial.isGuidingToMenuBook() || DengJiManager::getInstance().getIsShengJi()) return false;

    const Node* tile = firstHit(panel_->children(), touch.location);
    if (!tile) return false;
    // A tap on a dish that has run out goes to cook it. No drag begins, so the touch is not
    // claimed.
    if (CaiManager::getInstance().getCai(dishOf(*tile)).num <= 0) {
        goAndCook(dishOf(*tile));
        return false;
    }
    pickUp(*tile, touch);
    return true;
}

bool CanTingCanView::onTutorialTouch(const Touch& touch) {
    XinShouManager& tutorial = XinShouManager::getInstance();
    const Node* tile = firstHit(ui("can/can2").children(), touch.location);
    if (!tile) return false;
    // The one lesson with a drag; the lessons in the table below are taps.
    if (tutorial.isAt(Lesson::kServeFirstDish) && dishOf(*tile) == Dish::kButterPotato) {
        pickUp(*tile, touch);
        return true;
    }
    for (const CookingLesson& lesson : kCookingLessons) {
        // Step and dish must both match. At kTapSalad a tap on the potato salad leads to
        // kTapSaladPotato, while a tap on the butter potato does nothing.
        if (!tutorial.isAt(lesson.step) || dishOf(*tile) != lesson.dish) continue;
        tutorial.setXinShouIndex(lesson.next);
        tutorial.removeQuan();
        goAndCook(lesson.dish);
        break;
    }
    return false;
}

void CanTingCanView::pickUp(const Node& tile, const Touch& touch) {
    // Kept for the whole drag: customerAt compares orders with it and serve takes the portion from
    // it. The icon stays on the bar, as only a copy is dragged.
    carried_ = dishOf(tile);
    setDropNode(&tile.child("icon"));
    onDropBegin(touch, {.keepSource = true});
}

void CanTingCanView::onTouchMoved(const Touch& touch) {
    // A hidden copy has been served, and a drag serves only once.
    if (!isDragging() || !getDropingView()->visible()) return;
    if (GuKeView* customer = customerAt(tipOf(touch))) return serve(*customer);
    onDropMove(touch);
}

GuKeView* CanTingCanView::customerAt(Vec2 point) const {
    for (const Node* chair : restaurant_.chairs()) {
        GuKeView* seated = GuKeView::seatedOn(*chair);
        if (!seated || !getIsClickNode(CanTingView::tableTopOf(*chair), point)) continue;
        // A customer who ordered another dish or has already been served is passed over, and the
        // drag simply goes on.
        if (seated->customer().cai == carried_ && !seated->customer().chi) return seated;
    }
    return nullptr;
}

void CanTingCanView::serve(GuKeView& customer) {
    // Hiding the copy marks this drag as used up; onTouchMoved checks for that.
    getDropingView()->setVisible(false);
    customer.addChi();
    CaiManager::getInstance().changeCaiNum(carried_, -1);
    // Has to follow changeCaiNum, because it reads the portions back from the manager.
    addCanNum();
    CunQianGuanManager::getInstance().addLiaoLi();

    XinShouManager& tutorial = XinShouManager::getInstance();
    // The first serving ends the drag lesson: the moving hint and the tutorial's marker go, and
    // the tutorial waits for a second customer.
    if (tutorial.isAt(Lesson::kServeFirstDish)) {
        HeadManager::removeMoveHead();
        tutorial.removeQuan();
        tutorial.setXinShouIndex(Lesson::kAwaitSecondCustomer);
    }
}

}  // namespace tansyfold
