/*
 * Turns hammering into a crossfade between two pictures of the meat. Their opacity is the only
 * record of progress: the bar is computed from it, and so is whether a lift ends the step.
 */
#include "game/recipes/steak/Pound.h"

#include "game/cooking/Crossfade.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

const Carry kHammer{.anchor = kCentre, .tip = {-0.35f, 0.13f}};
constexpr int kFadePerBlow = 2;
constexpr float kSoundSeconds = 1;

}  // namespace

Pound::Pound(StepView& view, Options options)
    : CarryGesture(view,
                   {.item = options.hammer, .carry = kHammer, .hint = Hint::kSlideIn, .whileSliding = true}),
      options_(std::move(options)) {}

void Pound::start() {
    popIn(view().node("jindu"));
    fill().setScaleX(0);
    tender().setVisible(true);
    // Visible but fully transparent, so the crossfade can bring it in from nothing.
    tender().setOpacity(0);
    CarryGesture::start();
}

void Pound::onGrab() {
    showGuide(Guide::kUpDown, raw());
}

void Pound::onCarry(Vec2 tip) {
    if (!touches(raw(), tip)) return;
    crossfadeMove({&raw(), &tender()}, kFadePerBlow);
    // With the tender meat at a fifth of full opacity the bar stands at 0.2.
    fill().setScaleX(static_cast<float>(tender().opacity()) / Node::kOpaque);
    sound().playTimeEffect("QX/CF/niupai/chuizi.mp3", kSoundSeconds);
    if (raw().opacity() == 0) removeGuide();
}

void Pound::onRelease() {
    // A lift before the raw meat is gone changes nothing, and the next grab carries on from there.
    if (raw().opacity() > 0) return;
    item().setOpacity(0);
    popOut(view().node("jindu"));
    pass(options_.next);
}

}  // namespace tansyfold
