/*
 * Takes the fillet and then the lemon through the same three steps, onto the board, cut, and onto
 * a plate, and leaves the garlic to a panel. Cuts in the fillet are matched to pieces by tag: a
 * finished line hands its tag to cutFillet(), which moves the pieces that carry it.
 */
#include "game/recipes/salmon/JianSanWenYu2View.h"

#include "game/cooking/gestures/Cut.h"
#include "game/recipes/salmon/JianSanWenYuSuanView.h"

namespace tansyfold {
namespace {

constexpr char kFillet[] = "yupai/yupai";
constexpr char kLemon[] = "ningmeng/ningmeng";
constexpr char kLemonHalves[] = "ningmeng/ningmeng_kai";

/// The tag of the line along the fillet, and of the pieces behind that line.
constexpr int kLengthwise = 3;
constexpr int kLeftHalf = 1;
/// How far a cut parts the pieces.
constexpr float kGap = 30;

}  // namespace

void JianSanWenYu2View::onRun() {
    loadBoard("qx_csb/CF_jianyu_2.csb");
    hideNodes({kFillet, kLemon, kLemonHalves, "suan", "yupai/jindu/*", "ningmeng/jindu/*"});
    setIdleTool("dao");
    startAfter(kLaterScreenDelay, kFetchFillet);
}

void JianSanWenYu2View::decodeStep() {
    switch (getStep()) {
    case kFetchFillet:
        return awaitOnBoard("cailiao/yupai", kFillet, kCutFillet);
    case kCutFillet:
        return await<Cut>({.lines = "yupai/jindu",
                           .turned = [](int line) { return line >= kLengthwise; },
                           .onCut = [this](int line) { cutFillet(line); },
                           .next = kPlateFillet});
    case kPlateFillet:
        return awaitPlating({.item = kFillet,
                             .grip = "*/*",
                             .target = "panzi1",
                             .carry = heap("QX/CF/jianyu/jianyu/jianyu_10.png", 1.3f),
                             .hintFrom = "yupai/yupai/#1/#0",
                             .hintTo = "panzi1",
                             .lands = "pan/yupai",
                             .next = kFetchLemon});

    case kFetchLemon:
        return awaitOnBoard("cailiao/ningmeng", kLemon, kCutLemon);
    case kCutLemon:
        return await<Cut>(
            {.lines = "ningmeng/jindu", .onCut = [this](int) { halveLemon(); }, .next = kPlateLemon});
    case kPlateLemon:
        return awaitPlating({.item = kLemonHalves,
                             .grip = "*",
                             .target = "panzi2",
                             .carry = heap("QX/CF/jianyu/ningmeng/nengmeng_5.png", 0.62f),
                             .hintFrom = "ningmeng/ningmeng_kai/#0",
                             .hintTo = "panzi2",
                             .lands = "pan/ningmeng",
                             .next = kPrepareGarlic});

    // The garlic panel runs on steps 174 to 183, which is why kEnd continues at 184.
    case kPrepareGarlic:
        return awaitPanel<JianSanWenYuSuanView>("cailiao/suan", kEnd);
    case kEnd:
        showNodes({"suan"});
        return endScreen();
    }
}

void JianSanWenYu2View::cutFillet(int line) {
    setAllVisible(tagged(nodes("yupai/yupai/*/uncut"), line), false);
    if (line == kLengthwise) return nudge(tagged(nodes("yupai/yupai/*/*"), line), {0, kGap});
    nudge(tagged(node(kFillet).children(), line), {-kGap, 0});
}

// The tag of the line is not needed, as a cut simply swaps the whole lemon for its halves. The
// half tagged 1 goes 30 to the left and the other 30 to the right, which adds 60 between them.
void JianSanWenYu2View::halveLemon() {
    hideNodes({kLemon});
    showNodes({kLemonHalves});
    for (Node* half : node(kLemonHalves).children())
        nudge({half}, {half->tag() == kLeftHalf ? -kGap : kGap, 0});
}

}  // namespace tansyfold
