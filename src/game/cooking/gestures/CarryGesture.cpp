#include "game/cooking/gestures/CarryGesture.h"

#include <algorithm>

#include "game/ui/EffectManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {

void CarryGesture::start() {
    Node& first = view().node(hold_.item);
    switch (hold_.hint) {
    case Hint::kHandAbove:
    case Hint::kHandBelow:
        return view().addToolHead(first, hold_.hint == Hint::kHandAbove);
    case Hint::kSlideIn:
    case Hint::kSlideInHandBelow:
        return EffectManager::addToolEffect(view(), first, hold_.hint == Hint::kSlideIn);
    case Hint::kMoveHand:  // needs a target, which only a subclass knows
    case Hint::kNone:
        return;
    }
}

bool CarryGesture::wants(const Node& tool) const {
    return std::ranges::count(view().nodes(hold_.item), &tool) > 0;
}

Node* CarryGesture::itemAt(Vec2 point) const {
    for (Node* item : view().nodes(hold_.item)) {
        const bool ready = item->opacity() == Node::kOpaque || (hold_.whileSliding && item->opacity() > 0);
        if (ready && firstTouched(matching(*item, hold_.grip), point)) return item;
    }
    return nullptr;
}

bool CarryGesture::press(const Touch& touch) {
    Node* picked = itemAt(touch.location);
    if (!picked) return false;

    item_ = picked;
    HeadManager::removeToolHead();
    view().setDropNode(picked);
    view().onDropBegin(touch, {carry().picture, carry().keepsItem, carry().angle, carry().scale});
    if (carry().anchor) copy().setAnchor(*carry().anchor);
    onGrab();
    return true;
}

bool CarryGesture::adoptHeldItem() {
    if (!view().isDragging() || !wants(*view().getDropNode())) return false;
    item_ = view().getDropNode();
    onGrab();
    return true;
}

void CarryGesture::move(const Touch& touch) {
    // A hand stays where it is put, but a plate may still be sliding in.
    if (marked_ && marked_->worldPosition() != markedAt_) showGuide(guide_, *marked_);
    // A copy that a clip has hidden waits where it vanished, to be shown there again when the clip ends.
    if (view().isDragging() && !copy().visible()) return;
    view().onDropMove(touch);
    if (armed() && view().isDragging()) onCarry(tipAt(touch.location));
}

void CarryGesture::lift(const Touch& touch) {
    removeGuide();
    if (armed() && view().isDragging()) onRelease();
    view().onDropEnd(touch);
}

Vec2 CarryGesture::tipAt(Vec2 finger) const {
    return finger + copy().size().at(carry().tip) * copy().scale();
}

Node& CarryGesture::copy() const {
    return *view().getDropingView();
}

void CarryGesture::playWithoutTool(Clip clip) {
    copy().setVisible(false);
    // By the end of the clip the hand may hold something else, which is not this clip's to show.
    clip.next = [&screen = view(), tool = Handle(copy()), next = clip.next] {
        // A copy whose drag has ended meanwhile is on its way home, and stays hidden until it is gone.
        if (tool && screen.isDragging() && screen.getDropingView() == tool.get()) tool->setVisible(true);
        screen.proceed(next);
    };
    view().playClip(std::move(clip));
}

void CarryGesture::showGuide(Guide guide, Node& node) {
    removeGuide();
    guide_ = guide;
    marked_ = node;
    markedAt_ = node.worldPosition();
    switch (guide) {
    case Guide::kPoint:
        return HeadManager::addGuideHead(node);
    case Guide::kTurn:
        return HeadManager::addXuanZhuanGuideHead(node, 1);
    case Guide::kLeftRight:
        return HeadManager::addGuideHeadZuoYou(node);
    case Guide::kUpDown:
        return HeadManager::addGuideHeadShangXia(node);
    case Guide::kNone:
        return;
    }
}

void CarryGesture::removeGuide() {
    if (std::exchange(guide_, Guide::kNone) != Guide::kNone) HeadManager::removeGuideHead();
}

}  // namespace tansyfold
