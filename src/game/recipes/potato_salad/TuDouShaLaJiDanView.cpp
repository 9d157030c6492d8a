/*
 * Has the shell rubbed off the egg, then brings in the knife and waits for the cuts that dice it.
 * The knife has to finish rising before the cutting lines are armed. Each finished line passes its
 * tag on, and the tag decides which pieces move and in which direction.
 */
#include "game/recipes/potato_salad/TuDouShaLaJiDanView.h"

#include "game/cooking/gestures/Cut.h"
#include "game/cooking/gestures/RubOff.h"
#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {
namespace {

/// Lines 1 to 3 slice the egg; 4 to 6 cut across the slices.
constexpr int kFirstCrossCut = 4;
/// The smooth white of the shelled egg, which hides the yolk until the knife opens it.
constexpr char kWholeEgg[] = "baidan";
constexpr float kOpenSeconds = 0.15f;

}  // namespace

void TuDouShaLaJiDanView::onRun() {
    loadPanel("qx_csb/CF_tudoushala_jidan.csb");
    hideNodes({"jindutiao", "dao", "jindu/*"});
    startAfter(kPanelDelay, kShell);
}

void TuDouShaLaJiDanView::decodeStep() {
    switch (getStep()) {
    case kShell:
        HeadManager::addGuideHeadZuoYou(node("zhenban"));
        popIn(node("jindutiao"));
        return await<RubOff>({.pieces = "pi/*", .next = kDice});
    case kDice:
        HeadManager::removeGuideHead();
        popOut(node("jindutiao"));
        return bringKnife();
    }
}

void TuDouShaLaJiDanView::bringKnife() {
    sound().playAddTool();
    Node& knife = node("dao");
    knife.setOpacity(kOpaque - 1);
    riseIn(knife, 1, then([this] { awaitDicing(); }));
}

void TuDouShaLaJiDanView::awaitDicing() {
    node("dao").setOpacity(kOpaque);
    await<Cut>({
        .lines = "jindu",
        .hint = Hint::kHandAbove,
        .turned = [](int tag) { return tag >= kFirstCrossCut; },
        .onCut =
            [this](int tag) {
                openEgg();
                partPieces(tag);
            },
        .next =
            [this] {
                node("dao").setOpacity(0);
                finish();
            },
    });
}

void TuDouShaLaJiDanView::openEgg() {
    Node& whole = node(kWholeEgg);
    // This runs at every cut; once the whole egg is hidden, the test keeps later cuts from fading
    // it again.
    if (whole.visible()) whole.run(fadeOut(kOpenSeconds) >> hide());
}

void TuDouShaLaJiDanView::partPieces(int tag) {
    if (tag < kFirstCrossCut) return nudge(tagged(nodes("jidan/*"), tag), {3.f * tag - 30, 0});
    nudge(tagged(nodes("jidan/*/*"), tag), {0, 6.f * tag - 48});
}

}  // namespace tansyfold
