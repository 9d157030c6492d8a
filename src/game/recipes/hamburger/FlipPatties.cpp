/*
 * Turns raw patties over while the spatula is carried across the pan. Visibility is the only
 * record of progress: turning a patty hides its raw node and shows the cooked node with the same
 * tag. onRelease passes the step when no raw node is left in view.
 */
#include "game/recipes/hamburger/FlipPatties.h"

#include <string>

#include "game/cooking/stove/Stir.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kPan[] = "chaoguo";
constexpr float kReach = 100;
/// A patty that is still in the air when the step passes lands in front of the next step's clip.
constexpr int kFlipZ = 1;

}  // namespace

FlipPatties::FlipPatties(StepView& view, Next next)
    : CarryGesture(view, {.item = "cailiao/muchan", .carry = kSpatula, .hint = Hint::kHandAbove}),
      next_(std::move(next)) {}

void FlipPatties::onGrab() {
    showGuide(Guide::kPoint, view().node(kPan));
}

void FlipPatties::onCarry(Vec2 tip) {
    Node* patty = rawPatty();
    if (!patty || !touches(view().node("chao"), tip, kReach)) return;

    removeGuide();
    patty->setVisible(false);
    setAllVisible(tagged(view().nodes("chaoguo/roupai_shu"), patty->tag()), true);
    sound().playTimeEffect("QX/CF/galiji/chao.mp3", 2);
    copy().setVisible(false);
    // The tag also picks the clip, so a patty tagged 2 plays the file with "fan2" in its name.
    Node& flip = view().addClip({
        .file = "qx_csb/CF_hanbao_3_fan" + std::to_string(patty->tag()) + "_animate.csb",
        .inPlaceOf = kPan,
        .seconds = 0.92f,
        .next =
            [spatula = Handle(copy())] {
                // The carried spatula was hidden for the clip and returns when it ends. The handle
                // is tested first, because the copy may be gone by then.
                if (spatula) spatula->setVisible(true);
            },
    });
    flip.setZ(kFlipZ);
}

void FlipPatties::onRelease() {
    if (!rawPatty()) pass(next_);
}

Node* FlipPatties::rawPatty() const {
    return firstShown(view().nodes("chaoguo/roupai"));
}

}  // namespace tansyfold
