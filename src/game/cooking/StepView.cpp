/*
 * Drives a cooking view from step to step: changeStep drops the old gestures and runs decodeStep,
 * which arms new ones or starts clips, and their Next comes back through proceed. A press is
 * offered to the armed gestures in the order they were added, and the first to accept it gets the
 * moves and the lift.
 */
#include "game/cooking/StepView.h"

#include <algorithm>

#include "game/cooking/gestures/Gesture.h"
#include "game/cooking/panels/ShiBaiView.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {

void StepView::changeStep(GAME_STEP step) {
    // The list is emptied before decodeStep fills it again, so only old gestures are disarmed. One
    // that is in hand lives on through inHand_ until its lift.
    for (const auto& gesture : std::exchange(gestures_, {})) gesture->disarm();
    forgetToolHead();
    step_ = step;
    decodeStep();
}

void StepView::proceed(const Next& next) {
    if (const auto* step = std::get_if<GAME_STEP>(&next.what_)) return changeStep(*step);
    if (const auto* callback = std::get_if<std::function<void()>>(&next.what_)) (*callback)();
}

Action StepView::then(Next next) {
    return call([this, next = std::move(next)] { proceed(next); });
}

void StepView::addGesture(std::shared_ptr<Gesture> gesture) {
    gestures_.push_back(gesture);
    // A tool still held from a disarmed gesture can pass to the new one without another press;
    // start is then skipped.
    if (inHand_ && !inHand_->armed() && gesture->takeOver()) {
        inHand_ = std::move(gesture);
    } else {
        gesture->start();
    }
}

Node& StepView::node(std::string_view pattern) {
    const Nodes found = nodes(pattern);
    return found.empty() ? ui(pattern) : *found.front();
}

Nodes StepView::nodes(std::string_view pattern) {
    // An empty pattern finds nothing, which lets addClip pass on the fields that a clip leaves
    // unset.
    return pattern.empty() ? Nodes{} : matching(ui(), pattern);
}

void StepView::hideNodes(std::initializer_list<std::string_view> patterns) {
    for (std::string_view pattern : patterns) setAllVisible(nodes(pattern), false);
}

void StepView::showNodes(std::initializer_list<std::string_view> patterns) {
    for (std::string_view pattern : patterns) setAllVisible(nodes(pattern), true);
}

Node& StepView::addClip(Clip clip) {
    // The revealed node may lie inside the one hidden next, as in playAddition; it then appears
    // with its vessel when the clip ends.
    showNodes({clip.reveals});
    hideNodes({clip.inPlaceOf});
    if (!clip.loopSound.empty()) sound().playLoopEffect(clip.loopSound);
    if (!clip.sound.empty()) sound().playEffect(clip.sound);

    Node& parent = clip.ridesOn.empty() ? ui() : node(clip.ridesOn);
    Node& animation = parent.addChild(
        ReaderManager::getActionNodeFromStudio(clip.file, kAsAuthored, ReaderManager::kOnce, clip.timeline));
    animation.setPosition(animation.position() + clip.offset);
    animation.setZ(clip.z);
    const Action finish = call([this, clip] {
        for (Node* item : nodes(clip.restores)) {
            item->setOpacity(kOpaque);
            if (Node* shadow = getYingZi(*item)) shadow->setOpacity(kOpaque);
        }
        if (!clip.loopSound.empty()) sound().stopLoopEffect(clip.loopSound);
        showNodes({clip.inPlaceOf});
        proceed(clip.next);
    });
    // The scene is restored before the next step begins, so that step can hide the same nodes
    // again. The clip's own node goes last.
    animation.run(wait(clip.seconds) >> finish >> removeSelf());
    return animation;
}

Node& StepView::startClip(const std::string& file, const std::string& name, bool loop) {
    Node& animation = ui().addChild(ReaderManager::getActionNodeFromStudio(
        file, kAsAuthored, loop ? ReaderManager::kLooped : ReaderManager::kOnce));
    animation.setName(name);
    return animation;
}

void StepView::stopClip(std::string_view name) {
    ui().removeChildren(name);
}

Action StepView::pointAtTool(std::string tool) {
    // The step is noted when the action is made: one made at step 33 does nothing if the view has
    // reached 34.
    return call([this, tool = std::move(tool), step = step_] {
        if (step_ == step) addToolHead(node(tool));
    });
}

void StepView::offerSkip(int price, Next skip) {
    open<ShiBaiView>([this, skip = std::move(skip)] { proceed(skip); }).addXinXi(price);
}

void StepView::startAfter(float seconds, Next first) {
    run(wait(seconds) >> then(std::move(first)));
}

bool StepView::wobbleIdleTool(Vec2 point) {
    if (idleTool_.empty()) return false;
    Node& tool = node(idleTool_);
    const auto wantsTool = [&](const auto& gesture) { return gesture->armed() && gesture->wants(tool); };
    if (!getIsClickNode(&tool, point) || std::ranges::any_of(gestures_, wantsTool)) return false;
    addClickNOAction(tool);
    return true;
}

bool StepView::onTouchBegan(const Touch& touch) {
    lastTouch_ = touch;
    if (wobbleIdleTool(touch.location)) return false;
    // The loop runs over a copy, because a press that changes the step replaces gestures_.
    for (const auto& gesture : std::vector(gestures_)) {
        if (!gesture->armed() || !gesture->press(touch)) continue;
        inHand_ = gesture;
        return true;
    }
    return false;
}

void StepView::onTouchMoved(const Touch& touch) {
    lastTouch_ = touch;
    // The local pointer keeps the gesture alive even if its own move clears inHand_.
    if (const auto gesture = inHand_) gesture->move(touch);
}

void StepView::onTouchEnded(const Touch& touch) {
    lastTouch_ = touch;
    letGo();
}

void StepView::onTouchLost(const Touch& touch) {
    // The view has stopped listening, so the gesture may not pass; but a carried copy must not be left
    // behind.
    if (inHand_) inHand_->disarm();
    onTouchEnded(touch);
}

void StepView::letGo() {
    // The hand is emptied before the lift, so a gesture armed during it starts afresh instead of
    // taking over, and a repeated call does nothing.
    if (const auto gesture = std::exchange(inHand_, nullptr)) gesture->lift(lastTouch_);
}

}  // namespace tansyfold
