/*
 * Cuts up an orange in two stages. First a set of cuts parts the whole fruit, and the pieces slide
 * away. Then kCutRind and kSliceLeaves alternate until slicesDone_ reaches kSlices, and the panel
 * closes. Tags tie each cut to the pieces it moves. The same slice, rind and cutting line serve
 * every round, so each round must restore what the one before it hid.
 */
#include "game/recipes/fruit_juice/panels/GuoZhiChongZiView.h"

#include "game/cooking/gestures/Cut.h"
#include "game/shell/SoundManager.h"
#include "game/ui/EffectManager.h"

namespace tansyfold {
namespace {

/// The lines after these two cut down through each half.
constexpr int kHalvingCut = 1;
constexpr int kCrossCut = 2;
constexpr float kGap = 30;
constexpr int kSlices = 3;
// How long the first slice takes to appear. awaitRindCut waits this long in every round before it
// shows the line.
constexpr float kFirstSliceSeconds = 0.4f;
constexpr float kSlideSeconds = 0.7f;

}  // namespace

void GuoZhiChongZiView::onRun() {
    loadPanel("qx_csb/CF_guozhi_chongzi.csb");
    hideNodes({"chongzi_qie", "ban", "jindu_ban", "chongzi_ban", "jindu/*"});
    setIdleTool("dao");
    startAfter(kPanelDelay, kCutUp);
}

void GuoZhiChongZiView::decodeStep() {
    switch (getStep()) {
    case kCutUp:
        return await<Cut>({
            .lines = "jindu",
            .hint = Hint::kHandAbove,
            .turned = [](int tag) { return tag == kCrossCut; },
            .onCut = [this](int tag) { partPieces(tag); },
            .next = kPiecesLeave,
        });
    case kPiecesLeave:
        return sendPiecesOff();
    case kCutRind:
        // sendSliceOff counts a slice before it comes back here, so 0, 1 and 2 bring a slice and 3
        // closes the panel.
        if (slicesDone_ == kSlices) return changeStep(kClose);
        bringSlice();
        return awaitRindCut();
    case kSliceLeaves:
        return sendSliceOff();
    case kClose:
        return finish();
    }
}

// Tag 1 swaps the whole orange for the cut one. Tag 2 moves its pieces down by 30. A later tag,
// such as 3, opens both halves at once: its pieces under Node_7 go up and those in the other
// groups go down.
void GuoZhiChongZiView::partPieces(int tag) {
    if (tag == kHalvingCut) {
        showNodes({"chongzi_qie"});
        hideNodes({"chongzi"});
    } else if (tag == kCrossCut) {
        nudge(tagged(nodes("chongzi_qie/*"), tag), {0, -kGap});
    } else {
        nudge(tagged(nodes("chongzi_qie/Node_7/*"), tag), {0, kGap});
        nudge(tagged(nodes("chongzi_qie/!Node_7/*"), tag), {0, -kGap});
    }
}

void GuoZhiChongZiView::sendPiecesOff() {
    sound().playAddTool();
    // One piece stays behind.
    showNodes({"chongzi_ban"});
    // Taken out of the departing group, because chongzi_ban now stands for this piece.
    hideNodes({"chongzi_qie/Node_8/chengzi_1_29"});
    slideOut(node("chongzi_qie"), kOffRight, 1, then(kCutRind));
}

void GuoZhiChongZiView::bringSlice() {
    if (slicesDone_ == 0) {
        sound().playClickToolDouDou();
        // The piece left behind fades out while the slice fades in, so one seems to turn into the
        // other.
        node("chongzi_ban").run(fadeOut(kFirstSliceSeconds));
        fadeUp(node("ban"), kFirstSliceSeconds);
    } else {
        sound().playAddTool();
        // The rind was hidden when the last slice left, but passOn had put it back in place, so
        // showing it is enough.
        showNodes({"ban/pi"});
        slideIn(node("ban"), kOffLeft, kSlideSeconds);
    }
}

void GuoZhiChongZiView::awaitRindCut() {
    Node& line = node("jindu_ban");
    // The line was used in the round before, so its dots are reset before it is shown.
    DotPath(line).unlight();
    line.run(wait(kFirstSliceSeconds) >> show() >> withNode(EffectManager::addJianYin));

    // Works on a copy, so that kKnife keeps its own angle for other cuts.
    Carry crosswise = kKnife;
    crosswise.angle = -90;
    await<Cut>({
        .line = "jindu_ban",
        .carry = crosswise,
        .hint = Hint::kHandAbove,
        .vanishes = true,
        .keepsDots = true,
        .popSeconds = 0.3f,
        .next = kSliceLeaves,
    });
}

void GuoZhiChongZiView::sendSliceOff() {
    sound().playAddTool();
    ++slicesDone_;
    DotPath(node("jindu_ban")).withdraw();
    node("ban/pi").run(passOn(1));
    // Waits out the one second the rind needs to leave, so that the slice goes after it. The next
    // round starts only when the slice is hidden and back in place.
    node("ban").run(wait(1) >> call([] { sound().playAddTool(); }) >> passOn(kSlideSeconds) >>
                    then(kCutRind));
}

}  // namespace tansyfold
