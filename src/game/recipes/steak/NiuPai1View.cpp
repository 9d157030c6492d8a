/*
 * Runs the board work of the steak recipe as a chain of steps. onRun loads the scene, hides what
 * has yet to appear and starts the first step after a delay; decodeStep then sets up the gesture
 * or panel for the current step and gives it the step that follows. Slicing and floret picking
 * call back into sliceCarrot and dropFloret, which keep no counters: which nodes are hidden is
 * their only record of progress.
 */
#include "game/recipes/steak/NiuPai1View.h"

#include "game/cooking/gestures/Cut.h"
#include "game/cooking/gestures/RubOff.h"
#include "game/cooking/peeling/YangCongPiView.h"
#include "game/recipes/steak/Pound.h"

namespace tansyfold {
namespace {

constexpr char kRawSteak[] = "qie/niurou/niupai";
constexpr char kTenderSteak[] = "qie/niurou/niurou";
const std::string kCarrot = "qie/huluobo/huluobo";
const std::string kCarrotSlices = "qie/huluobo/huluobo_pian";
const std::string kBroccoli = "qie/xilanhua/xilanhua";
constexpr char kFlorets[] = "qie/xilanhua/xilanhua_pian/*";

/// The tags of the lines that take off the carrot's leafy end and that part its last two pieces.
constexpr int kLeavesLine = 1;
constexpr int kLastLine = 7;

/// The broccoli may still be dropping on to the board when its step begins.
constexpr float kDropSeconds = 0.3f;

}  // namespace

void NiuPai1View::onRun() {
    loadBoard("qx_csb/CF_niupai_1.csb");
    // The carrot slices and the florets have to start hidden, because sliceCarrot and dropFloret
    // find the next one to drop by looking for the first hidden node.
    hideNodes({kRawSteak, kTenderSteak, kCarrot, kCarrotSlices + "/*", "qie/huluobo/jindu/*",
               "qie/yangcong/*", kBroccoli, kFlorets, "jindu", "chuizi"});
    startAfter(kFirstScreenDelay, kFetchSteak);
}

void NiuPai1View::decodeStep() {
    switch (getStep()) {
    case kFetchSteak:
        return awaitOnBoard("cailiao/niurou", kRawSteak, kPoundSteak);
    case kPoundSteak:
        return await<Pound>(
            {.hammer = "chuizi", .raw = kRawSteak, .tender = kTenderSteak, .next = kPlateSteak});
    case kPlateSteak:
        return awaitPlating({.item = kTenderSteak,
                             .target = "panzi1",
                             .carry = heap("", 0.8f),
                             .lands = "pan/niurou",
                             .next = kFetchCarrot});

    case kFetchCarrot:
        return awaitOnBoard("cailiao/huluobo", kCarrot, kSliceCarrot);
    case kSliceCarrot:
        return await<Cut>({.lines = "qie/huluobo/jindu",
                           .onCut = [this](int line) { sliceCarrot(line); },
                           .next = kPlateCarrot});
    case kPlateCarrot:
        return awaitPlating({.item = kCarrotSlices,
                             .target = "panzi3",
                             .carry = heap("QX/CF/galiji/huluobo/ppz.png", 0.62f),
                             .hintFrom = kCarrotSlices + "/#4",
                             .anywhere = true,
                             .lands = "pan/huluobo",
                             .next = kPeelOnion});

    case kPeelOnion:
        return awaitPanel<YangCongPiView>("cailiao/yangcong", kPlateOnion);
    case kPlateOnion:
        return awaitOnionPlating(0.58f, kFetchBroccoli);

    case kFetchBroccoli:
        return awaitOnBoard("cailiao/xilanhua", kBroccoli, kPickFlorets);
    case kPickFlorets:
        // The part named gen is not among the pieces to rub off; dropFloret slides it away once no
        // floret is left hidden.
        return await<RubOff>({.pieces = kBroccoli + "/!gen",
                              .hintOn = kBroccoli + "/#1",
                              .hintDelay = kDropSeconds,
                              .leave = [](float) { return fadeOut(0); },
                              .bar = "",
                              .onePerMove = true,
                              .onPiece = [this](Node&) { dropFloret(); },
                              .next = kEnd});
    case kEnd:
        return endScreen();
    }
}

void NiuPai1View::sliceCarrot(int line) {
    const Nodes parts = node(kCarrot).children();
    if (line == kLeavesLine) return nudge(tagged(parts, line), kOffLeft, 1);

    setAllVisible(cutOff(parts, line, kLastLine), false);
    while (Node* slice = firstHidden(node(kCarrotSlices).children())) {
        dropIn(*slice, kSliceFall);
        if (line != kLastLine) break;
    }
}

void NiuPai1View::dropFloret() {
    if (Node* floret = firstHidden(nodes(kFlorets))) dropIn(*floret, kSliceFall);
    // Looked up afresh after the drop, so the floret that completes the set also sends the rest of
    // the broccoli off the board.
    if (!firstHidden(nodes(kFlorets))) slideOut(node(kBroccoli + "/gen"), kOffRight, 1);
}

}  // namespace tansyfold
