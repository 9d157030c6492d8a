/*
 * Carries an item until its tip touches a target, then spends it and sets off the arrival effects
 * in arrive(). Opacity is the record of what is spent: the hint, the choice of item and the
 * everyItem test read it through firstUnspent(). A step that passes at once does so from
 * onCarry(), otherwise from onRelease().
 */
#include "game/cooking/gestures/Drag.h"

#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {

Drag::Drag(StepView& view, Options options)
    : CarryGesture(view, {options.item, options.grip, options.carry, options.hint, options.whileSliding}),
      options_(std::move(options)) {}

void Drag::start() {
    if (options_.hint != Hint::kMoveHand) return CarryGesture::start();
    // When no start is named and every item is spent, from is null and no hand is shown.
    Node* from = options_.hintFrom.empty() ? firstUnspent() : &view().node(options_.hintFrom);
    Node& to = view().node(options_.hintTo.empty() ? options_.target : options_.hintTo);
    if (from) HeadManager::addMoveHead(*from, to);
}

Node* Drag::itemAt(Vec2 point) const {
    return options_.anywhere ? firstUnspent() : CarryGesture::itemAt(point);
}

void Drag::onGrab() {
    // Cleared for each grab, so that an earlier arrival does not hide a miss in this carry.
    arrived_ = false;
    showGuide(options_.guide, view().node(options_.target));
    if (options_.onGrab) options_.onGrab(item());
}

void Drag::onCarry(Vec2 tip) {
    if (!firstTouched(view().nodes(options_.target), tip, options_.reach)) return;
    arrive();
    if (options_.pass == Pass::kAtOnce && !(options_.everyItem && firstUnspent())) pass(options_.next);
}

void Drag::onRelease() {
    if (!arrived_ && options_.onMiss) options_.onMiss(item());
    // After an at-once pass the gesture is disarmed, and this second pass() does nothing.
    if (arrived_ && !(options_.everyItem && firstUnspent())) pass(options_.next);
}

void Drag::arrive() {
    arrived_ = true;
    removeGuide();
    copy().setVisible(false);

    // Must precede the firstUnspent() test below, or the item just delivered would still count as
    // waiting and a kept hint would outlast the last item.
    if (options_.spend != Spend::kNothing) item().setOpacity(0);
    if (options_.spend == Spend::kItemAndShadow) {
        if (Node* shadow = BaseView::getYingZi(item())) shadow->setOpacity(0);
    }
    if (!options_.keepsHint || !firstUnspent()) HeadManager::removeMoveHead();
    if (!options_.empties.empty()) setAllVisible(matching(item(), options_.empties), false);
    if (options_.clicks) sound().playClickToolDouDou();
    if (Node* landing = firstHidden(view().nodes(options_.lands))) dropIn(*landing);
    if (options_.onHit) options_.onHit(item());
}

Node* Drag::firstUnspent() const {
    for (Node* candidate : view().nodes(options_.item)) {
        if (candidate->opacity() > 0) return candidate;
    }
    return nullptr;
}

}  // namespace tansyfold
