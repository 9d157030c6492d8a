/*
 * Runs the restaurant's day. A timer regularly tries to let a customer in; one who may come is
 * recorded in `GuKeManager`, walks in as a temporary figure, and is then seated from that record
 * by a new `GuKeView` on the chair. A served customer comes back through `addGuKeLiKaiAction`,
 * which pays and shows the walk out, and the end of that walk checks whether the day is over. The
 * records decide who should be seated, while the children of the chairs, "jinlai" and "likai" tell
 * who is still on screen, so the day ends only when both agree.
 */
#include "game/restaurant/dining/CanTingView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "game/progress/coins/JinBiManager.h"
#include "game/progress/customers/GuKeManager.h"
#include "game/progress/days/DayManager.h"
#include "game/progress/days/DayView.h"
#include "game/progress/food/CaiManager.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/state/DataManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/restaurant/dining/CanTingCanView.h"
#include "game/restaurant/dining/Decorations.h"
#include "game/restaurant/dining/GuKeView.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UiLayer.h"

namespace tansyfold {
namespace {

constexpr float kSecondsBetweenCustomers = 3;
constexpr int kFigures = 6;

// Occupancy is read from the scene itself, so anything else added to a chair would make it count
// as taken.
bool isFree(const Node* chair) {
    return chair->childCount() == 0;
}

/// The tutorial lets in only the two customers that it is about.
bool mayCustomerCome() {
    const XinShouManager& tutorial = XinShouManager::getInstance();
    const bool tutorialAllows = tutorial.isFinished() || tutorial.isAt(Lesson::kNotStarted) ||
                                tutorial.isAt(Lesson::kAwaitSecondCustomer);
    return tutorialAllows && !DengJiManager::getInstance().getIsShengJi() &&
           !DayManager::getInstance().getIsDay() && !GuKeManager::getInstance().getGuKeAllJinLai();
}

// Steps through the figures 1 to 6 in turn: 0 gives 1, 5 gives 6, and 6 gives 6 % 6 + 1 = 1. The
// index lives in `DataManager`, so a restaurant that is built anew carries on with the sequence.
int takeNextFigure() {
    DataManager& data = DataManager::getInstance();
    data.setGuKeIndex(data.getGuKeIndex() % kFigures + 1);
    return data.getGuKeIndex();
}

// Choosing the first order also moves the lesson on, and `mayCustomerCome` then refuses further
// customers. This must therefore run only for a customer who really comes. The second order leaves
// its lesson as it is until the customer sits down.
Dish takeOrder() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.isAt(Lesson::kNotStarted)) {
        tutorial.setXinShouIndex(Lesson::kSeeFirstOrder);
        return Dish::kButterPotato;
    }
    if (tutorial.isAt(Lesson::kAwaitSecondCustomer)) return Dish::kPotatoSalad;
    const std::vector<Dish> menu = CaiManager::getInstance().getCaiOpenList();
    // The menu must not be empty here; `onRun` fills it before the timer starts.
    return menu[stage().random().below(static_cast<int>(menu.size()))];
}

}  // namespace

void CanTingView::onRun() {
    loadUI("qx_csb/cangting.csb");
    CaiManager& dishes = CaiManager::getInstance();
    if (dishes.getCaiOpenList().empty()) dishes.initCaiOpen();
    canView_ = add<CanTingCanView>(*this);
    showChosenStyles(ui());
    // Seats the customers of a day already under way, without sound or hop.
    addGuKe(kNobody);
    // The recorded day may already be over, with no walk out left to trigger this check.
    addGuKeBoCi();
    run(forever(wait(kSecondsBetweenCustomers) >> call([this] { addGuKeAction(); })));
}

void CanTingView::addZhuangXiu(CangTing group, bool withSound) {
    showChosenStyle(ui(), group);
    if (withSound) sound().playEffect("wancheng.mp3");
}

std::vector<Node*> CanTingView::chairs() const {
    std::vector<Node*> all;
    for (const Node* table : ui("zhuozi").children()) {
        std::ranges::copy(table->children("yizi"), std::back_inserter(all));
    }
    return all;
}

/// Every table gets one customer before any gets a second.
Node* CanTingView::nextFreeChair() const {
    // With two tables the order is left of the first, left of the second, right of the first,
    // right of the second.
    for (const int seat : {GuKeView::kLeftSeat, GuKeView::kRightSeat}) {
        for (Node* chair : chairs()) {
            if (chair->tag() == seat && isFree(chair)) return chair;
        }
    }
    return nullptr;
}

void CanTingView::addGuKeAction() {
    const Node* chair = nextFreeChair();
    // Checked before anything is recorded, because taking a figure and an order changes saved
    // counters and the tutorial.
    if (!mayCustomerCome() || !chair) return;
    GuKeManager& customers = GuKeManager::getInstance();
    const int id = customers.getGuKeId();
    // The table and chair are recorded by their scene tags, and `addGuKe` finds them again by the
    // same tags.
    customers.setGuKe(id, takeNextFigure(), chair->parent()->tag(), chair->tag(), takeOrder());
    addGuKeJinLaiAction(id);
}

void CanTingView::addGuKeJinLaiAction(int guKeId) {
    sound().playEffect("QX/REN/jinru.mp3");
    sound().playEffect("QX/REN/zulu.mp3");
    GuKeView& walker = ui("jinlai").add<GuKeView>(*this, guKeId);
    walker.addZouLu();
    // The chair stays free during this walk of 1 s. The next customer comes 3 s after this one, by
    // which time the chair is taken; an interval shorter than the walk could give one chair to two
    // customers.
    walker.run(moveTo({0, -150}, 1) >> call([this, guKeId] { addGuKe(guKeId); }) >> removeSelf());
}

void CanTingView::addGuKe(int newcomerId) {
    for (const GUKE_PRO& customer : GuKeManager::getInstance().guKeList) {
        if (customer.ren < 1 || customer.liKai) continue;
        const Node* table = ui("zhuozi").findByTag(customer.zhuoZi);
        Node* chair = table ? table->find("yizi", customer.yiZi) : nullptr;
        // Skipping taken chairs lets this method run again for each newcomer without seating
        // anyone twice.
        if (!chair || !isFree(chair)) continue;

        GuKeView& figure = chair->add<GuKeView>(*this, customer.id);
        figure.setPosition(chair->size().centre());
        figure.addZuoXia(newcomerId != kNobody);
        // The hop animates the halves and the bubble that `addZuoXia` has just made, so it has to
        // come second.
        if (customer.id == newcomerId) figure.addZuoXiaFirst();
    }
}

void CanTingView::addGuKeLiKaiAction(int guKeId, const Node& chair) {
    // The price is looked up through the customer's record, which must still exist; `addDay`
    // clears the records only later.
    const int price = CaiManager::getInstance().getCai(GuKeManager::getInstance().getGuKe(guKeId).cai).price;
    JinBiManager::getInstance().addJinBi(price, &tableTopOf(chair));
    JinBiManager::getInstance().addJinBiFeiJia(price, chair);

    GuKeView& walker = ui("likai").add<GuKeView>(*this, guKeId);
    walker.addZouLuBei();
    walker.setPosition({0, -50});
    // The walker is removed before the check, since `addGuKeBoCi` gives up while "likai" still has
    // a child. If several customers leave together, the last to finish its walk passes the check.
    walker.run(moveTo({0, 0}, 0.3f) >> withNode([this](Node& gone) {
                   gone.remove();
                   addGuKeBoCi();
               }));
}

void CanTingView::addGuKeBoCi() {
    const GuKeManager& customers = GuKeManager::getInstance();
    if (DengJiManager::getInstance().getIsShengJi()) return;
    if (!customers.getGuKeAllJinLai() || !customers.getGuKeAllLiKai()) return;
    // The records can run ahead of the picture, so chairs and both walking areas must be empty
    // too.
    if (!std::ranges::all_of(chairs(), isFree)) return;
    if (ui("jinlai").childCount() > 0 || ui("likai").childCount() > 0) return;
    CaiManager::getInstance().setIsHuanCai(true);
    UiLayer::getInstance().open<DayView>();
}

void CanTingView::addDay() {
    GuKeManager::getInstance().clearGuKe();
    // The new menu is chosen before the bar is redrawn, and the tiles are set before their
    // portions.
    CaiManager::getInstance().initCaiOpen();
    canView_->addCan();
    canView_->addCanNum();
}

void CanTingView::addPause() {
    sound().stopAllEffect();
    setPaused(true);
}

bool CanTingView::onTouchBegan(const Touch&) {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.isAt(Lesson::kSeeFirstOrder)) {
        tutorial.setXinShouIndex(Lesson::kTapFirstDish);
        tutorial.addStep(canView_->tutorialTile(Dish::kButterPotato));
    }
    return false;
}

}  // namespace tansyfold
