/*
 * Counts spatula moves over the pan as progress, which is kept in the scale of the bar and not in
 * a field. The raw clip starts with the step, gives way to the browned one at half, and that one
 * runs until a lift with a full bar brings the pan back. An earlier lift leaves the progress as it
 * is, so the next grab goes on from there.
 */
#include "game/cooking/stove/Stir.h"

#include <algorithm>

#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kBar[] = "jindu";
constexpr char kRawClip[] = "chao1_animate";
constexpr char kBrownedClip[] = "chao2_animate";
constexpr float kProgressPerMove = 0.01f;

}  // namespace

Stir::Stir(StepView& view, Options options)
    : CarryGesture(view,
                   {.item = options.tool, .carry = kSpatula, .hint = options.hint, .whileSliding = true}),
      options_(std::move(options)) {}

void Stir::start() {
    view().showNodes({kBar});
    if (options_.barPops) popIn(view().node(kBar));
    fill().setScaleX(0);
    CarryGesture::start();
    view().hideNodes({kPan});
    view().startClip(options_.rawClip, kRawClip);
}

void Stir::onGrab() {
    showGuide(Guide::kTurn, view().node(kPanArea));
}

void Stir::onCarry(Vec2 tip) {
    if (!touches(view().node(kPanArea), tip, kSpatulaReach)) return;
    if (!isFull()) advance();
    sound().playTimeEffect(kStirringSound, kWorkSoundPause);
}

void Stir::advance() {
    fill().setScaleX(std::min(fill().scale().x + kProgressPerMove, 1.f));
    // The exchange lets the clips change once, at about the 50th move, though later moves also
    // find the bar past half.
    if (fill().scale().x >= 0.5f && !std::exchange(browned_, true)) {
        view().stopClip(kRawClip);
        view().startClip(options_.brownedClip, kBrownedClip);
    }
    if (!isFull()) return;
    removeGuide();
    if (options_.barPops) popOut(view().node(kBar));
}

void Stir::onRelease() {
    if (!isFull()) return;
    if (options_.spendsTool) item().setOpacity(0);
    view().stopClip(kBrownedClip);
    view().showNodes({kPan});
    popOut(view().node(kBar));
    pass(options_.next);
}

}  // namespace tansyfold
