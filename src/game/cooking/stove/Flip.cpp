/*
 * Lets a carried tool turn pieces by hiding each raw one as its clip starts, so the raw pieces
 * still visible are the ones left to do.
 */
#include "game/cooking/stove/Flip.h"

#include "game/cooking/stove/Pan.h"

namespace tansyfold {

Flip::Flip(StepView& view, Options options)
    : CarryGesture(view, {.item = options.tool, .carry = options.carry, .hint = Hint::kHandAbove}),
      options_(std::move(options)) {}

void Flip::onGrab() {
    if (options_.onGrab) options_.onGrab(copy());
    showGuide(Guide::kPoint, view().node(kPan));
}

void Flip::onCarry(Vec2 tip) {
    Node* piece = pieceAt(tip);
    if (!piece) return;
    removeGuide();
    piece->setVisible(false);
    playWithoutTool(options_.turn(*piece));
}

void Flip::onRelease() {
    // Checked at the lift, so a release with pieces left passes nothing and the next grab goes on
    // with them.
    if (!firstShown(view().nodes(options_.raw))) pass(options_.next);
}

Node* Flip::pieceAt(Vec2 tip) const {
    const Nodes pieces = view().nodes(options_.raw);
    if (!options_.inOrder) return firstTouched(pieces, tip);
    return touches(view().node(kPanArea), tip, kSpatulaReach) ? firstShown(pieces) : nullptr;
}

}  // namespace tansyfold
