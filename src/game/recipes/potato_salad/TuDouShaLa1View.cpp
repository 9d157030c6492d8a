/*
 * Runs the cutting board as a chain of numbered steps: two potatoes, then a cucumber, then a
 * carrot. Potatoes and cucumber share the same slicing and plating methods, which build their node
 * paths from the vegetable's name, so both groups need the same layout of children. The carrot has
 * three views, whole, strips and cubes, and fades from one to the next between its cuts. No
 * counters are kept: what is already on the board or cut off is read from the visibility of nodes.
 */
#include "game/recipes/potato_salad/TuDouShaLa1View.h"

#include <algorithm>

#include "game/cooking/gestures/Cut.h"
#include "game/cooking/gestures/Trace.h"
#include "game/cooking/peeling/HuLuoBoPiView.h"
#include "game/cooking/peeling/TuDouPiView.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kWholeCarrot[] = "qie/huluobo/zheng";
constexpr char kStrips[] = "qie/huluobo/tiao";
constexpr char kCubes[] = "qie/huluobo/kuai";

constexpr float kTurnSeconds = 0.5f;

}  // namespace

void TuDouShaLa1View::onRun() {
    loadBoard("qx_csb/CF_tudoushala_1.csb", "qie/zhenban");
    // The potatoes and slices have to start hidden, because addTuDou() and takeOffSlice() take the
    // first hidden node as the next one to appear.
    hideNodes({"qie/tudou/tudou", "qie/tudou/jindu/*", "qie/tudou/pian/*"});
    hideNodes({"qie/huanggua/huanggua", "qie/huanggua/jindu/*", "qie/huanggua/pian/*"});
    hideNodes(
        {"qie/huluobo/*", "qie/huluobo/zheng/jindu", "qie/huluobo/tiao/jindu/*", "qie/huluobo/kuai/jindu/*"});
    setIdleTool("dao");
    startAfter(kFirstScreenDelay, kPeelFirst);
}

void TuDouShaLa1View::decodeStep() {
    switch (getStep()) {
    case kPeelFirst:
        return awaitPotato(kPeelSecond);
    case kPeelSecond:
        return awaitPotato(kSlicePotatoes);
    case kSlicePotatoes:
        return awaitSlicing("tudou", kPlatePotatoes);
    case kPlatePotatoes:
        return awaitHeap("tudou", "qie/panzi1", 4, kFetchCucumber);
    case kFetchCucumber:
        return awaitOnBoard("qie/cailiao/huanggua", "qie/huanggua/huanggua", kSliceCucumber);
    case kSliceCucumber:
        return awaitSlicing("huanggua", kPlateCucumber);
    case kPlateCucumber:
        return awaitHeap("huanggua", "qie/panzi2", 6, kPeelCarrot);
    case kPeelCarrot:
        return awaitPanel<HuLuoBoPiView>("qie/cailiao/huluobo", kTopCarrot, [this] { addHuLuoBo(); });
    case kTopCarrot:
        return await<Cut>({
            .line = "qie/huluobo/zheng/jindu",
            .carry = kMidBlade,
            .vanishes = true,
            .pass = Pass::kAtOnce,
            .next = kTopLeaves,
        });
    case kTopLeaves:
        return slideOut(node("qie/huluobo/zheng/ye"), kOffRight, 1, then(kTurnCarrot));
    case kTurnCarrot:
        return awaitTurn(kCarrotTurns);
    case kCarrotTurns:
        return turnCarrot(kWholeCarrot, kStrips, kCutStrips);
    case kCutStrips:
        // The tag of the finished line picks the pieces that move, so lines and pieces have to be
        // tagged alike.
        return await<Cut>({
            .lines = "qie/huluobo/tiao/jindu",
            .carry = kMidBlade,
            .onCut = [this](int tag) { partPieces("qie/huluobo/tiao/huluoboyi", tag, 20); },
            .vanishes = true,
            .next = kTurnStrips,
        });
    case kTurnStrips:
        return awaitTurn(kStripsTurn);
    case kStripsTurn:
        return turnCarrot(kStrips, kCubes, kCutCubes);
    case kCutCubes:
        return await<Cut>({
            .lines = "qie/huluobo/kuai/jindu",
            .carry = kMidBlade,
            .onCut = [this](int tag) { partPieces("qie/huluobo/kuai/kuai", tag, 30); },
            .next = kEnd,
        });
    case kEnd:
        return endScreen();
    }
}

void TuDouShaLa1View::awaitPotato(GAME_STEP next) {
    awaitPanel<TuDouPiView>("qie/cailiao/tudou", next, [this] { addTuDou(); });
}

void TuDouShaLa1View::addTuDou() {
    // Both peeling steps end up here. The first call finds the first potato and the second call
    // the other one; with none hidden, nothing happens.
    if (Node* potato = firstHidden(nodes("qie/tudou/tudou"))) dropIn(*potato);
}

void TuDouShaLa1View::addHuLuoBo() {
    dropIn(node(kWholeCarrot));
}

void TuDouShaLa1View::awaitSlicing(const std::string& vegetable, GAME_STEP next) {
    // The line's tag is ignored: whichever line is cut, the next slice falls and the vegetable
    // gets shorter from its end. The name is captured by value, since the callback runs after this
    // method has returned.
    await<Cut>({
        .lines = "qie/" + vegetable + "/jindu",
        .carry = kMidBlade,
        .onCut = [this, vegetable](int) { takeOffSlice(vegetable); },
        .next = next,
    });
}

void TuDouShaLa1View::takeOffSlice(const std::string& vegetable) {
    Node& group = node("qie/" + vegetable);
    if (Node* slice = firstHidden(matching(group, "pian/*"))) dropIn(*slice, kSliceFall);

    // There can be several vegetables in the group, as with the two potatoes. The first visible
    // one is cut up until it is hidden, and then the next one takes its place.
    Node* whole = firstShown(matching(group, vegetable));
    if (!whole) return;
    const Nodes pieces = whole->children();
    // A vegetable with five visible pieces takes four cuts: they hide the fifth, the fourth and
    // the third piece, and the last cut hides the whole with two pieces left.
    const auto left = std::ranges::count_if(pieces, &Node::visible);
    // The last cut leaves nothing of the vegetable.
    if (left <= 2) return whole->setVisible(false);
    // The count serves as an index here. That works only because pieces are hidden from the back,
    // so the visible ones are always the first `left` children.
    pieces[left - 1]->setVisible(false);
}

void TuDouShaLa1View::awaitHeap(const std::string& vegetable, const std::string& plate, int hintedSlice,
                                GAME_STEP next) {
    const std::string slices = "qie/" + vegetable + "/pian";
    // For "tudou" and 4 the hint starts at "qie/tudou/pian/#4", and the heap lands on the plate's
    // "pan/tudou".
    awaitPlating({
        .item = slices,
        .grip = "*",
        .target = plate,
        .carry = heap("QX/CF/tudoushalan/" + vegetable + ".png", 0.7f),
        .hintFrom = slices + "/#" + std::to_string(hintedSlice),
        .lands = "pan/" + vegetable,
        .next = next,
    });
}

void TuDouShaLa1View::awaitTurn(GAME_STEP next) {
    await<Trace>({.path = "qie/huluobo/xuanzhuan", .onTraced = [] { sound().playAddTool(); }, .next = next});
}

void TuDouShaLa1View::turnCarrot(std::string_view from, std::string_view to, GAME_STEP next) {
    // Both fades start together and last equally long, so only the second one needs to lead on to
    // the next step.
    node(from).run(fadeOut(kTurnSeconds));
    fadeUp(node(to), kTurnSeconds, then(next));
}

void TuDouShaLa1View::partPieces(std::string_view pieces, int tag, float reach) {
    // A negative x moves to the left. With a reach of 20, tag 1 moves by 2 - 20 = -18 and tag 5 by
    // -10, which spreads the pieces out. A tag above half the reach would move to the right.
    nudge(tagged(nodes(pieces), tag), {2.f * tag - reach, 0});
}

}  // namespace tansyfold
