/*
 * Removes peel while the peeler is carried: onCarry hands each opaque piece that the tip touches
 * to takeOff, which counts it and moves the bar. The last piece does not end the step; onRelease
 * passes it at the lift, once the count has reached the number of pieces.
 */
#include "game/recipes/fruit_juice/panels/PeelApple.h"

#include "engine/nodes/ProgressBar.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

const Carry kPeeler{.anchor = Vec2{0.74f, 0.4f}, .tip = {-0.46f, 0.13f}};
constexpr float kFlickSeconds = 0.3f;

}  // namespace

PeelApple::PeelApple(StepView& view, Next next)
    : CarryGesture(view, {.item = "guapidao", .carry = kPeeler, .hint = Hint::kSlideIn}),
      next_(std::move(next)) {}

void PeelApple::onGrab() {
    showGuide(Guide::kLeftRight, view().node("pingguo"));
}

void PeelApple::onCarry(Vec2 tip) {
    for (Node* piece : view().nodes("pi/*")) {
        if (piece->opacity() == Node::kOpaque && touches(*piece, tip)) takeOff(*piece);
    }
}

void PeelApple::onRelease() {
    if (peeled_ < view().node("pi").childCount()) return;
    item().setOpacity(0);
    pass(next_);
}

void PeelApple::takeOff(Node& piece) {
    sound().playTimeEffect(kPeelingSound, kWorkSoundPause);
    // Marks the piece as taken at once. onCarry accepts only fully opaque pieces, so a piece that
    // is still flying off is not counted twice.
    piece.setOpacity(Node::kOpaque - 1);
    piece.run(together(moveBy({-200, 200}, kFlickSeconds), fadeOut(kFlickSeconds)));

    const int pieces = view().node("pi").childCount();
    if (++peeled_ == pieces) removeGuide();
    // With 12 pieces, the third sets the bar to 25 percent.
    view().ui<ProgressBar>("jindutiao/bar").setPercent(100.f * peeled_ / pieces);
}

}  // namespace tansyfold
