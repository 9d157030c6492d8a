/*
 * Draws a customer's figure and takes a seated one from its order to its departure. `addZuoXia`
 * builds the two halves and the bubble, `addChi` swaps them for the eating pose and starts a
 * timer, and `addLiKai` hands over to the restaurant and removes both halves. What the figure
 * looks like is read afresh from the `GuKeManager` record, so the view itself keeps only the id
 * and the upper half.
 */
#include "game/restaurant/dining/GuKeView.h"

#include "engine/actions/Actions.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/restaurant/Dishes.h"
#include "game/restaurant/dining/CanTingCanView.h"
#include "game/restaurant/dining/CanTingView.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/SoundManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

constexpr float kFigureScale = 0.8f;
constexpr float kHopSeconds = 0.2f;
constexpr float kMealSeconds = 2;
/// In the table top's space.
constexpr Vec2 kLeftPlate{58.5f, 114.5f};
constexpr Vec2 kRightPlate{126.5f, 114.5f};

constexpr const char* kHalf = "ren_view";
constexpr const char* kBubble = "xuqiu_view";

}  // namespace

Node& GuKeView::addPose(Node& parent, const std::string& pose) const {
    // Figure 3 with the pose "_chi.csb" loads "qx_csb/REN_3_chi.csb", so every figure needs a file
    // for each pose.
    const std::string file = "qx_csb/REN_" + std::to_string(customer().ren) + pose;
    Node& figure =
        parent.addChild(ReaderManager::getActionNodeFromStudio(file, kAsAuthored, ReaderManager::kLooped));
    figure.setScale(kFigureScale);
    return figure;
}

void GuKeView::sit(const std::string& upperPose) {
    // Both old halves go first. The bubble hangs on the upper one, so a change of pose also takes
    // the order away.
    removeChild(kHalf);
    if (upperNode_) upperNode_->remove();
    upperNode_ = restaurant_.ui("guke").add<Node>();
    // The upper half has another parent, so the chair's place is converted through world space to
    // make the halves meet.
    upperNode_->setPosition(upperNode_->toParentSpace(worldPosition()));

    // Figures are drawn facing left, so the one on the left is mirrored to face its neighbour.
    const float facing = sitsLeft() ? -1 : 1;
    for (Node* half : {&addPose(*this, "_zuo_tui.csb"), &addPose(*upperNode_, upperPose)}) {
        half->setName(kHalf);
        // On the left this gives a scale of -0.8 and x = 5, on the right 0.8 and x = -5. It
        // overrides the even scale set by `addPose`.
        half->setScaleX(facing * kFigureScale);
        half->setX(facing * -5);
    }
}

Node& GuKeView::addOrderBubble() {
    Node& bubble =
        upperNode_->addChild(ReaderManager::getNodeFromStudio("qx_csb/REN_xuqiu.csb", kAsAuthored));
    bubble.setName(kBubble);
    bubble.setScaleX(sitsLeft() ? kFigureScale : -kFigureScale);
    Sprite& icon = bubble.child<Sprite>("xuqiu/icon");
    icon.setPicture(numberedPicture("QX/UI/xuqiu/xuqiu_", idOf(customer().cai)));
    if (!sitsLeft()) {
        // The bubble is mirrored, but the dish should not be.
        icon.setScaleX(-1);
        icon.setX(47);
    }
    return icon;
}

void GuKeView::addZuoXia(bool withSound) {
    sit("_zuoxia.csb");
    // A customer who is already eating, as the record may say in a restaurant built anew, gets no
    // bubble.
    Node* order = customer().chi ? nullptr : &addOrderBubble();
    if (withSound) sound().playClickToolDouDou();

    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.isAt(Lesson::kSeeFirstOrder)) {
        tutorial.addStep(order);
    } else if (tutorial.isAt(Lesson::kAwaitSecondCustomer)) {
        // The lesson moves on only now that the second customer sits and the order can be seen.
        tutorial.setXinShouIndex(Lesson::kTapSecondDish);
        tutorial.addStep(restaurant_.canView().tutorialTile(Dish::kPotatoSalad));
    }
}

// Needs the halves and the bubble of `addZuoXia`. The animation runs on the first child of each
// half, so the position and mirroring that `sit` gave the halves stay untouched.
void GuKeView::addZuoXiaFirst() {
    for (const Node* half : {&child(kHalf), &upperNode_->child(kHalf)}) {
        Node& body = half->childAt(0);
        body.setY(50);
        body.setOpacity(0);
        body.run(together(moveTo({0, 0}, kHopSeconds), fadeIn(kHopSeconds)));
    }
    Node& order = upperNode_->child(kBubble).child("xuqiu");
    order.setScale(0);
    // The order pops up only when the hop of 0.2 s has ended.
    order.run(wait(kHopSeconds) >> scaleTo(1, 0.2f));
}

void GuKeView::addChi() {
    GuKeManager::getInstance().setGuKeEnd(guKeId_);
    sit("_chi.csb");

    // The plate belongs to the table top, so it neither makes the chair look taken nor goes with
    // this view. It removes itself after the fade.
    Sprite& plate = CanTingView::tableTopOf(*parent()).add<Sprite>(platePicture(customer().cai));
    plate.setScale(0.5f);
    plate.setPosition(sitsLeft() ? kLeftPlate : kRightPlate);
    ParManager::addChuXianParticle(plate);
    sound().playEffect("QX/REN/chi.mp3");
    plate.run(fadeOut(kMealSeconds) >> removeSelf());
    run(wait(kMealSeconds) >> call([this] { addLiKai(); }));
}

void GuKeView::addLiKai() {
    // Must come before the removal, because the restaurant needs the chair, which is this view's
    // parent.
    restaurant_.addGuKeLiKaiAction(guKeId_, *parent());
    // The upper half is not a child of this view, so removing the view alone would leave it on
    // screen.
    if (upperNode_) upperNode_->remove();
    remove();
}

}  // namespace tansyfold
