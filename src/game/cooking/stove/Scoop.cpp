/*
 * Moves food between two places with a tool that is either empty or full. While carried, the empty
 * tool takes at `from` and the full one puts down at `to`, and each change switches `full_`, the
 * pictures on the tool and the guide together. The flag outlives a lift, so without `spill` a full
 * tool can be grabbed again with its load.
 */
#include "game/cooking/stove/Scoop.h"

#include "engine/nodes/Sprite.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {

Scoop::Scoop(StepView& view, Options options)
    : CarryGesture(view, {.item = options.tool, .carry = options.carry, .hint = options.hint}),
      options_(std::move(options)) {}

void Scoop::onGrab() {
    for (const Load& load : options_.carriedLoad) {
        Sprite& food = copy().add<Sprite>(load.picture);
        food.setPosition(load.at);
        food.setScale(load.scale);
        food.setRotation(load.rotation);
    }
    // A new copy has to be brought in line with a load kept from an earlier drag.
    setFull(full_);
    pointTheWay();
}

void Scoop::onCarry(Vec2 tip) {
    Node* touched = full_ ? firstTouched(view().nodes(options_.to), tip)
                          : firstTouched(view().nodes(options_.from), tip, options_.reach);
    if (!touched || (!full_ && options_.canTake && !options_.canTake())) return;

    // Switched before the deed runs, so from here on `full_` means that food is just being taken.
    setFull(!full_);
    if (!options_.sound.empty()) sound().playEffect(options_.sound);
    play(full_ ? options_.take(*touched) : options_.put(), full_ || !options_.vanishes);
    pointTheWay();
}

void Scoop::onRelease() {
    if (full_ && options_.spill) {
        setFull(false);
        options_.spill();
    }
    // A full tool does not finish the step, even when isDone() holds.
    if (full_ || !isDone()) return;
    if (options_.spendsTool) item().setOpacity(0);
    pass(options_.next);
}

void Scoop::setFull(bool full) {
    full_ = full;
    if (!options_.load.empty()) setAllVisible(matching(item(), options_.load), full);
    setAllVisible(options_.carriedLoad.empty() ? matching(copy(), options_.load) : copy().children(), full);
}

void Scoop::play(std::optional<Clip> clip, bool toolReturns) {
    if (!toolReturns) copy().setVisible(false);
    if (!clip) return;
    toolReturns ? playWithoutTool(std::move(*clip)) : view().playClip(std::move(*clip));
}

void Scoop::pointTheWay() {
    if (full_) return showGuide(options_.guide, view().node(options_.to));
    if (isDone() || (options_.vanishes && !copy().visible())) return removeGuide();
    showGuide(options_.guide, view().node(options_.fromGuide.empty() ? options_.from : options_.fromGuide));
}

}  // namespace tansyfold
