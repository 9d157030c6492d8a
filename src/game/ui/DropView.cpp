/*
 * Carries a drag from press to landing: a copy of the item goes on the effect layer, follows the
 * touch, and at the end flies to the item's place or off to the left. `returning_` ties the calls
 * together: `onDropBegin` clears it, the first `onDropEnd` or `onExit` after that sets it, and the
 * delayed `finishDrop` runs only while it is set. The tool hand shares this state, since a hand
 * due on the dragged item waits in `toolHead_` until `finishDrop`.
 */
#include "game/ui/DropView.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/RenderTarget.h"
#include "engine/widgets/Trail.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/settings/ButtonLayer.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {
namespace {

// This anchor leaves the copy's centre (0.5 - 0.8, 0.5 - 0.2) = (-0.3, 0.3) of its size from the
// finger. The default share of `tipOf` depends on it, so change both together.
constexpr Vec2 kHeldAt{0.8f, 0.2f};
constexpr float kSettleSeconds = 0.5f;
constexpr float kReturnSeconds = 0.3f;

std::unique_ptr<Sprite> copyOfItem(Node& item) {
    auto copy = makeNode<Sprite>();
    if (const Sprite* sprite = item.as<Sprite>()) copy->setPicture(sprite->picture());
    copy->setSize(item.size());
    copy->setScale(item.scale().x);
    for (Node* child : item.children()) {
        Node& childCopy = copy->addChild(DropView::addReaderDropView(child));
        // A plain node's copy has just the anchor and size, so without this line a hidden
        // container would show its copied children.
        childCopy.setVisible(child->visible());
        if (child->as<RenderTarget>()) continue;
        for (Node* grandchild : child->children())
            childCopy.addChild(DropView::addReaderDropView(grandchild));
    }
    return copy;
}

void setShownWithShadow(Node& item, bool shown) {
    item.setVisible(shown);
    if (Node* shadow = BaseView::getYingZi(item)) shadow->setVisible(shown);
}

void leaveDragMode() {
    HeadManager::setMoveHeadVisible(true);
    ButtonLayer::getInstance().onDropEndAction();
}

}  // namespace

std::unique_ptr<Node> DropView::addReaderDropView(Node* node) {
    if (!node) return makeNode<Node>();
    const Sprite* sprite = node->as<Sprite>();
    const RenderTarget* target = node->as<RenderTarget>();
    std::unique_ptr<Node> copy = sprite   ? makeNode<Sprite>(sprite->picture())
                                 : target ? makeNode<Sprite>(target->snapshot())
                                          : makeNode<Node>();
    copy->setAnchor(node->anchor());
    copy->setSize(node->size());
    if (!sprite && !target) return copy;

    copy->setName(node->name());
    copy->setVisible(node->visible());
    copy->setOpacity(node->opacity());
    copy->setRotation(node->rotation());
    copy->setScale(node->scale());
    copy->setPosition(node->position());
    return copy;
}

Vec2 DropView::tipOf(const Touch& touch, Vec2 share) const {
    // A copy of 100 x 50 at scale 2 with the default share gives an offset of (-60, 30). Without a
    // copy the touch point itself is the tip.
    return touch.location + (dropingView_ ? dropingView_->size().at(share) * dropingView_->scale() : Vec2{});
}

void DropView::onDropBegin(const Touch& touch, const DragLook& look) {
    if (!dropNode_) return;
    HeadManager::setMoveHeadVisible(false);
    ButtonLayer::getInstance().onDropStartAction();
    sound().playEffect("drop_music.mp3");

    EffectLayer& layer = EffectLayer::getInstance();
    if (dropingView_) dropingView_->remove();
    Sprite& copy =
        layer.addChild(look.picture.empty() ? copyOfItem(*dropNode_) : makeNode<Sprite>(look.picture),
                       EffectLayer::kDraggedCopyZ);
    dropingView_ = copy;
    // A new drag may begin while the last copy is still flying. Clearing the flag keeps that
    // flight's pending `finishDrop` from ending this drag while it is held.
    returning_ = false;
    copy.setName(EffectLayer::kDraggedCopyName);
    copy.setAnchor(kHeldAt);
    copy.setPosition(layer.toLocal(touch.location));

    const float unit = ScreenManager::getScreenSmallScale();
    // The item's own scale times the small scale: 0.5 and 2 give 1, so the copy starts at 0.8 and
    // settles at 1.2 with the default look.
    const float scale = copy.scale().x * unit;
    copy.setScale(0.8f * scale);
    copy.setRotation(look.angle + 30);
    copy.run(together(scaleTo(scale * look.scale, kSettleSeconds, Ease::kBackOut),
                      rotateTo(look.angle, kSettleSeconds)));

    dropNode_->setVisible(true);
    if (!look.keepSource) setShownWithShadow(*dropNode_, false);

    removeTrail();
    if (look.trail) {
        trail_ = layer.add<Trail>(TrailStyle{.picture = "streak.png", .width = 10 * unit});
        trail_->setPosition(copy.position());
    }
}

void DropView::onDropMove(const Touch& touch) {
    if (!dropingView_ || returning_) return;
    // Repeated on each move, because a drag hint added after the drag began would otherwise show.
    HeadManager::setMoveHeadVisible(false);
    dropingView_->setPosition(dropingView_->toParentSpace(touch.location));
    if (trail_) trail_->setPosition(dropingView_->position());
}

void DropView::onDropEnd(const Touch&) {
    // The flag starts out true, so an end without a begin is ignored, as is a second end for the
    // same drag.
    if (std::exchange(returning_, true)) return;
    leaveDragMode();
    removeTrail();
    if (!dropingView_) return finishDrop();

    // An item that no longer exists counts as used too. The copy then leaves by one window width:
    // from x 700 in a window 1000 wide it heads for -300.
    const bool used = !dropNode_ || dropNode_->opacity() == 0;
    const Vec2 destination =
        used ? dropingView_->position() - Vec2{stage().windowSize().width, 0} : dropNode_->worldPosition();
    dropingView_->run(together(moveTo(destination, kReturnSeconds), fadeTo(100, kReturnSeconds)));
    // On the root, so that the item comes back even if the copy goes early or this view is paused.
    stage().root().run(wait(kReturnSeconds) >> call([view = Handle(*this)] {
                           if (view && view->returning_) view->finishDrop();
                       }));
}

void DropView::addToolHead(Node& tool, bool flipped) {
    if (!mayPointAtTools()) return forgetToolHead();
    if (&tool == dropNode_.get()) {
        toolHead_ = tool;
        toolHeadFlipped_ = flipped;
        return;
    }
    if (tool.onStage() && tool.visible() && tool.ancestorsVisible())
        shownToolHead_ = HeadManager::addToolHead(tool, flipped);
}

bool DropView::mayPointAtTools() const {
    return onStage() && !isClosing() && !ScreenManager::getInstance().isLeaving();
}

void DropView::dropToolHead() {
    forgetToolHead();
    if (shownToolHead_) shownToolHead_->remove();
}

void DropView::finishDrop() {
    if (dropingView_) dropingView_->remove();
    Node* item = dropNode_.get();
    // Read before the next two lines clear both handles. The drop node in turn must be cleared
    // before `addToolHead`, which would otherwise take the item as still in the finger and make
    // the hand wait again.
    const bool handWaits = item && toolHead_.get() == item;
    forgetToolHead();
    setDropNode(nullptr);
    if (!item) return;
    setShownWithShadow(*item, true);
    // A spent item is transparent.
    if (handWaits && item->opacity() == Node::kOpaque) addToolHead(*item, toolHeadFlipped_);
}

void DropView::onExit() {
    // Skipped when the drag has already ended, since `onDropEnd` has then left drag mode itself.
    if (!std::exchange(returning_, true)) leaveDragMode();
    removeTrail();
    if (dropingView_) dropingView_->remove();
    dropToolHead();
}

void DropView::removeTrail() {
    if (trail_) trail_->remove();
}

}  // namespace tansyfold
