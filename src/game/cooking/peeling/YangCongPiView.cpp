/*
 * Takes an onion through trimming, turning, halving, skinning and slicing. decodeStep() arms one
 * gesture for each interactive step, and that gesture's next names the following step or calls a
 * helper that changes to it. The tags of the scene's nodes link a cut or a rubbed piece to the
 * part that reacts, so they must agree with kLeft and kRight.
 */
#include "game/cooking/peeling/YangCongPiView.h"

#include "engine/nodes/ProgressBar.h"
#include "game/cooking/gestures/Cut.h"
#include "game/cooking/gestures/RubOff.h"
#include "game/cooking/gestures/Trace.h"
#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {
namespace {

/// The tags of whatever there is a left and a right one of: ends, halves and skins.
constexpr int kLeft = 1;
constexpr int kRight = 2;

}  // namespace

void YangCongPiView::onRun() {
    loadPanel("qx_csb/CF_yangcongpi.csb");
    hideNodes({"jindutiao", "yangcong/jindu/*", "yangcong/yangcong_qie", "yangcong/xuanzhuan",
               "yangcong/jindu1", "qupi", "qupi/jindu/*"});
    ui<ProgressBar>("jindutiao/bar").setPercent(0);
    setIdleTool("dao");
    startAfter(kPanelDelay, kTrimEnds);
}

void YangCongPiView::decodeStep() {
    switch (getStep()) {
    case kTrimEnds:
        return await<Cut>({
            .lines = "yangcong/jindu",
            .hint = Hint::kHandAbove,
            .onCut = [this](int tag) { trimEnd(tag); },
            .vanishes = true,
            .next = kTurn,
        });
    case kTurn:
        // Passing on the lift keeps the onion from turning under a finger that is still tracing.
        return await<Trace>(
            {.path = "yangcong/xuanzhuan", .pass = Pass::kOnLift, .next = [this] { turnOnion(); }});
    case kHalve:
        return await<Cut>({
            .line = "yangcong/jindu1",
            .hint = Hint::kHandAbove,
            .vanishes = true,
            .pass = Pass::kAtOnce,
            .next = kHalvesPart,
        });
    case kHalvesPart:
        return partHalves();
    case kPullSkin:
        return offerSkin();
    case kSlice:
        HeadManager::removeGuideHead();
        popOut(node("jindutiao"));
        return await<Cut>({
            .lines = "qupi/jindu",
            .hint = Hint::kHandAbove,
            .onCut =
                [this](int tag) {
                    // The offset grows by 4 with each tag and changes sign between 8 and 9: tag 1
                    // gives -30, tag 8 gives -2, tag 9 gives 2. The slices thus spread away from
                    // the middle.
                    nudge(tagged(nodes("qupi/yangcong/*"), tag), {4.f * tag - 34, 0});
                },
            .next = kEnd,
        });
    case kEnd:
        return finish();
    }
}

void YangCongPiView::trimEnd(int tag) {
    // Any tag other than kLeft is treated as the right end.
    slideOut(node(tag == kLeft ? "yangcong/wei" : "yangcong/tou"), tag == kLeft ? kOffLeft : kOffRight, 1);
}

void YangCongPiView::turnOnion() {
    sound().playAddTool();
    node("yangcong/yangcong").setRotation(90);
    changeStep(kHalve);
}

void YangCongPiView::partHalves() {
    // The whole onion is swapped for its two halves before they move, so both are not seen
    // together.
    hideNodes({"yangcong/yangcong"});
    showNodes({"yangcong/yangcong_qie"});
    for (Node* half : nodes("yangcong/yangcong_qie/*")) {
        half->run(moveBy({half->tag() == kLeft ? -80.f : 80.f, 0}, 0.4f) >> fadeOut(0.3f));
    }
    // Starts the next step as the halves end their 0.4 second move, so their 0.3 second fade
    // overlaps the skinned view fading in.
    startAfter(0.4f, kPullSkin);
}

void YangCongPiView::offerSkin() {
    showNodes({"qupi"});
    fadeUp(node("qupi/yangcong"), 0.3f);
    fadeUp(node("qupi/pi"), 0.3f);
    popIn(node("jindutiao"));
    // Each half gets its own guide here. The RubOff below has no hintOn, so it neither shows nor
    // removes a hand.
    for (int half : {kLeft, kRight}) HeadManager::addGuideHeadZuoYou(guidedSlice(half));

    await<RubOff>({
        .pieces = "qupi/pi/*/*",
        .onPiece =
            [this](Node& piece) {
                const Node& skin = *piece.parent();
                // The piece's opacity has already dropped when onPiece runs, so the last piece of
                // a skin brings the count to 0 and takes away that half's guide, while the other
                // half keeps its own.
                if (RubOff::countOn(skin.children()) == 0) removeGuide(skin.tag());
            },
        .next = kSlice,
    });
}

// Adding and removing a guide both look up the slice here, so that they name the same node.
Node& YangCongPiView::guidedSlice(int half) {
    return node(half == kLeft ? "qupi/yangcong/#1" : "qupi/yangcong/#4");
}

void YangCongPiView::removeGuide(int half) {
    // A left-right guide is an arrow and a hand, and one call removes one of them.
    HeadManager::removeGuideHead(guidedSlice(half));
    HeadManager::removeGuideHead(guidedSlice(half));
}

}  // namespace tansyfold
