/*
 * Prepares potato, onion and carrot one after another, then dices the chicken. A vegetable is
 * peeled in a panel and later carried to its plate; potato and carrot are cut on the board in
 * between. The cut gestures report the number of the line just cut, and slicePotato, cubePotato,
 * sliceCarrot and diceChicken turn it into the pieces to hide, drop or move. That works because
 * the pieces are tagged or ordered to match the lines.
 */
#include "game/recipes/curry_chicken/GaLiJiRou1View.h"

#include "game/cooking/gestures/Cut.h"
#include "game/cooking/peeling/HuLuoBoPiView.h"
#include "game/cooking/peeling/TuDouPiView.h"
#include "game/cooking/peeling/YangCongPiView.h"

namespace tansyfold {
namespace {

constexpr char kBoard[] = "zhenban";
constexpr char kPotatoSlices[] = "qie/tudoupian/pian";
constexpr char kCarrotRounds[] = "qie/huluobo/pian";
constexpr char kChicken[] = "qie/jirou/jirou";

/// The tags of the lines at which the cutting changes.
constexpr int kLastSlicingLine = 3;
// Lines up to this one part the cubes sideways; later ones are turned and part them upwards.
constexpr int kLastUprightCubingLine = 8;
constexpr int kCarrotLeavesLine = 1;
constexpr int kLastCarrotLine = 7;
constexpr int kLastLengthwiseChickenLine = 5;

}  // namespace

void GaLiJiRou1View::onRun() {
    loadBoard("qx_csb/CF_galiji_1.csb");
    // The containers jindu and pian stay visible and only their children are hidden, because later
    // steps show those children singly and a hidden parent would keep them out of sight. Any other
    // part is hidden as a whole.
    for (Node* part : nodes("qie/*/*")) {
        const bool isContainer = part->name() == "jindu" || part->name() == "pian";
        setAllVisible(isContainer ? part->children() : Nodes{part}, false);
    }
    setIdleTool("dao");
    startAfter(kFirstScreenDelay, kPeelPotato);
}

void GaLiJiRou1View::decodeStep() {
    switch (getStep()) {
    case kPeelPotato:
        return awaitPanel<TuDouPiView>("cailiao/tudou", kSlicePotato, [this] { addTuDou(); });
    case kSlicePotato:
        return await<Cut>({.lines = "qie/tudou/jindu",
                           .onCut = [this](int line) { slicePotato(line); },
                           .next = kSlicesSettle});
    case kSlicesSettle:
        // Gives the last slices a moment to land before the cubing lines are offered.
        return startAfter(0.5f, kCubePotato);
    case kCubePotato:
        return await<Cut>({.lines = "qie/tudoupian/jindu",
                           .turned = [](int line) { return line > kLastUprightCubingLine; },
                           .onCut = [this](int line) { cubePotato(line); },
                           .next = kPlatePotato});
    case kPlatePotato:
        // The grip is two levels deep because the cubes are children of the slices; the carrot
        // rounds below need only one level.
        return awaitPlating({.item = kPotatoSlices,
                             .grip = "*/*",
                             .target = "panzi1",
                             .carry = heap("QX/CF/galiji/tdksheng.png", 0.93f),
                             .hintFrom = "qie/tudoupian/pian/#1/#1",
                             .lands = "pan/tudou",
                             .next = kPeelOnion});

    case kPeelOnion:
        // The onion is not cut on this board, so no callback puts it there and peeling leads
        // straight to plating.
        return awaitPanel<YangCongPiView>("cailiao/yangcong", kPlateOnion);
    case kPlateOnion:
        return awaitOnionPlating(0.45f, kPeelCarrot);

    case kPeelCarrot:
        return awaitPanel<HuLuoBoPiView>("cailiao/huluobo", kSliceCarrot, [this] { addHuLuoBo(); });
    case kSliceCarrot:
        return await<Cut>({.lines = "qie/huluobo/jindu",
                           .onCut = [this](int line) { sliceCarrot(line); },
                           .next = kPlateCarrot});
    case kPlateCarrot:
        return awaitPlating({.item = kCarrotRounds,
                             .grip = "*",
                             .target = "panzi3",
                             .carry = heap("QX/CF/galiji/huluobo/ppz.png", 0.55f),
                             .hintFrom = "qie/huluobo/pian/#4",
                             .lands = "pan/huluobo",
                             .next = kFetchChicken});

    case kFetchChicken:
        return await<Drag>({.item = "cailiao/jirou",
                            .target = kBoard,
                            .onHit = [this](Node&) { addJiRou(); },
                            .pass = Pass::kOnLift,
                            .next = kDiceChicken});
    case kDiceChicken:
        // The turned lines come first here, 1 to 5, whereas for the potato they come last.
        return await<Cut>({.lines = "qie/jirou/jindu",
                           .turned = [](int line) { return line <= kLastLengthwiseChickenLine; },
                           .onCut = [this](int line) { diceChicken(line); },
                           .next = kEnd});
    case kEnd:
        return endScreen();
    }
}

void GaLiJiRou1View::addTuDou() {
    dropIn(node("qie/tudou/tudou"));
}

void GaLiJiRou1View::addHuLuoBo() {
    dropIn(node("qie/huluobo/huluobo"));
}

void GaLiJiRou1View::addJiRou() {
    dropIn(node(kChicken));
    // The shadow appears only after 0.3 seconds, so that it does not lie on the board ahead of the
    // falling chicken.
    node("qie/jirou/yingzi").run(wait(0.3f) >> show());
}

// The same cutOff selection is applied to the parts of the whole potato and to the loose slices,
// so a slice falls just as its part disappears. Both lists must therefore keep the same order and
// tagging.
void GaLiJiRou1View::slicePotato(int line) {
    setAllVisible(cutOff(nodes("qie/tudou/tudou/*"), line, kLastSlicingLine), false);
    for (Node* slice : cutOff(node(kPotatoSlices).children(), line, kLastSlicingLine))
        dropIn(*slice, kSliceFall);
}

void GaLiJiRou1View::cubePotato(int line) {
    for (Node* slice : node(kPotatoSlices).children()) {
        if (line > kLastUprightCubingLine)
            nudge({&slice->childAt(0), &slice->childAt(1), &slice->childAt(2)}, {0, 30});
        else
            nudge(tagged(slice->children(), line), {line % 2 == 1 ? -20.f : -10.f, 0});
    }
}

void GaLiJiRou1View::sliceCarrot(int line) {
    if (line == kCarrotLeavesLine) return slideOut(node("qie/huluobo/huluobo/ye"), kOffLeft, 1);
    setAllVisible(cutOff(nodes("qie/huluobo/huluobo/*"), line, kLastCarrotLine), false);
    // Rounds are chosen by tag alone, so a line may release one, several or none.
    for (Node* round : tagged(node(kCarrotRounds).children(), line)) dropIn(*round, kSliceFall);
}

void GaLiJiRou1View::diceChicken(int line) {
    // Each piece moves a little less than the one cut before it, which leaves a gap between them.
    const auto distance = static_cast<float>(30 - 3 * line);
    const Nodes strips = node(kChicken).children();
    if (line > kLastLengthwiseChickenLine) return nudge(tagged(strips, line), {-distance, 0});
    for (Node* strip : strips) nudge(tagged(strip->children(), line), {0, distance});
}

}  // namespace tansyfold
