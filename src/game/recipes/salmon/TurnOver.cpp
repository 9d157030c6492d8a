#include "game/recipes/salmon/TurnOver.h"

#include "engine/nodes/Sprite.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

const Carry kOneArm{.picture = "QX/CF/zhaxia/jiazi_2.png", .tip = {-0.62f, -0.07f}};
constexpr Vec2 kOtherArmAt{99.5f, 106};
/// From a piece to the origin of the clip that turns it.
constexpr Vec2 kClipOffset{-4.66f, 20.98f};

}  // namespace

TurnOver::TurnOver(StepView& view, Options options)
    : CarryGesture(view, {.item = options.tongs, .carry = kOneArm, .hint = Hint::kHandAbove}),
      options_(std::move(options)) {}

void TurnOver::onGrab() {
    copy().add<Sprite>("QX/CF/zhaxia/jiazi_1.png").setPosition(kOtherArmAt);
    showGuide(Guide::kPoint, view().node("chaoguo"));
}

void TurnOver::onCarry(Vec2 tip) {
    if (Node* piece = firstTouched(view().nodes(options_.raw), tip)) turn(*piece);
}

void TurnOver::onRelease() {
    if (!firstShown(view().nodes(options_.raw))) pass(options_.next);
}

void TurnOver::turn(Node& piece) {
    removeGuide();
    copy().setVisible(false);
    piece.setVisible(false);

    // By the end of the clip the hand may hold something else, which is not the clip's to show.
    const auto land = [&screen = view(), fried = options_.fried, tag = piece.tag(), tongs = Handle(copy())] {
        setAllVisible(tagged(screen.nodes(fried), tag), true);
        if (tongs) tongs->setVisible(true);
    };
    Node& clip = view().addClip({.file = "qx_csb/CF_jianyu_3_fanmian_animate.csb",
                                 .sound = "QX/CF/jianyu/cairuguo.mp3",
                                 .seconds = 1,
                                 .next = land});
    clip.setPosition(clip.toParentSpace(piece.parent()->toWorld(piece.position() + kClipOffset)));
}

}  // namespace tansyfold
