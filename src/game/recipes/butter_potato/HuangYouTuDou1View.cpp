/*
 * Leads from two whole potatoes to quarters lying on a foil-lined tray. Each gesture, panel or
 * animation names the step that follows it, and decodeStep starts what the current step needs.
 * Pieces for later steps are in the layout from the start, hidden until their turn.
 */
#include "game/recipes/butter_potato/HuangYouTuDou1View.h"

#include "game/cooking/gestures/Cut.h"
#include "game/cooking/gestures/Drag.h"
#include "game/cooking/gestures/Trace.h"
#include "game/cooking/peeling/TuDouPiView.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kFoilSound[] = "QX/CF/huangyoutudou/xizhi.mp3";
/// Lines 1 and 2 halve the two potatoes; 3 and 4 cut across them.
constexpr int kFirstCrossCut = 3;
constexpr float kRollEndX = 583;

}  // namespace

void HuangYouTuDou1View::onRun() {
    loadScreen("qx_csb/CF_huangyoutudou_1.csb");
    // The foil and the pieces on it are hidden apart from the tray, because the tray slides in
    // bare and is lined and filled later.
    hideNodes({"pi/jindu/*", "pi/zhenban/*", "kaopan", "kaopan/panzhi", "kaopan/panzhi/*", "kaopan/jindu/*"});
    setIdleTool("dao");
    startAfter(kFirstScreenDelay, kPeelFirst);
}

void HuangYouTuDou1View::decodeStep() {
    switch (getStep()) {
    case kPeelFirst:
        return awaitPotato(kPeelSecond);
    case kPeelSecond:
        return awaitPotato(kQuarter);
    case kQuarter:
        return await<Cut>({
            .lines = "pi/jindu",
            .turned = [](int tag) { return tag >= kFirstCrossCut; },
            .onCut = [this](int tag) { addTuDouQie(tag); },
            .next = kTrayComes,
        });
    case kTrayComes:
        return bringTray();
    case kPullFoil:
        return await<Trace>({.path = "kaopan/jindu/jindu1", .pass = Pass::kOnLift, .next = kFoilUnrolls});
    case kFoilUnrolls:
        return unrollFoil();
    case kCutFoil:
        return await<Cut>({
            .line = "kaopan/jindu/jindu2",
            .onCut = [this](int) { takeRollAway(); },
            .vanishes = true,
            .next = kFillTray,
        });
    case kFillTray:
        return await<Drag>({
            .item = "pi/zhenban/*",
            .grip = "*",
            .target = "kaopan/kaopan",
            .carry = {.picture = "QX/CF/huangyoutudou/chengpin_12.png", .scale = 0.6f},
            .hintFrom = "pi/zhenban",
            .empties = "*",
            .lands = "kaopan/panzhi/*",
            .clicks = true,
            .everyItem = true,
            .pass = Pass::kOnLift,
            .next = kEnd,
        });
    case kEnd:
        return endScreen();
    }
}

// The drop opens the peeling panel instead of moving to a step. The panel is given both the step
// to go on with and the callback that puts the peeled potato on the board.
void HuangYouTuDou1View::awaitPotato(GAME_STEP next) {
    await<Drag>({
        .item = "pi/panzi/tudou",
        .target = "pi/zhenban",
        .spend = Drag::Spend::kItemAndShadow,
        .next = [this, next] { openPanel<TuDouPiView>(next, [this] { addTuDou(); }); },
    });
}

// Both potatoes on the board start hidden, so the first peeling brings in one and the second the
// other. When none is hidden, nothing happens.
void HuangYouTuDou1View::addTuDou() {
    if (Node* potato = firstHidden(nodes("pi/zhenban/*"))) dropIn(*potato);
}

void HuangYouTuDou1View::addTuDouQie(int tag) {
    Node& potato = node(tag % 2 == 1 ? "pi/zhenban/tudou1" : "pi/zhenban/tudou2");
    const bool lengthwise = tag >= kFirstCrossCut;
    // The far left quarter moves with either cut.
    for (const char* quarter : {"tudou3", lengthwise ? "tudou4" : "tudou1"})
        nudge(matching(potato, quarter), lengthwise ? Vec2{0, 20} : Vec2{-20, 0});
}

void HuangYouTuDou1View::bringTray() {
    sound().playAddTool();
    node("pi").run(moveBy({100, 0}, 0.5f));
    slideOut(node("pi/panzi"), kOffLeft, 1);
    Node& tray = node("kaopan");
    // Subtracting the tray's own x makes it start at kOffLeft.x wherever the layout places it.
    slideIn(tray, {kOffLeft.x - tray.position().x, 0}, 1, then(kPullFoil));
}

void HuangYouTuDou1View::unrollFoil() {
    sound().playEffect(kFoilSound);
    node("kaopan/xizhi").run(moveToX(kRollEndX, 0.5f));
    Node& sheet = node("kaopan/panzhi");
    sheet.setVisible(true);
    // The sheet grows from zero width in the same half second in which the roll travels, so the
    // two end together.
    sheet.setScaleX(0);
    sheet.run(scaleTo(1, 0.5f) >> then(kCutFoil));
}

// Called from the cut itself and names no step, because the cut gesture already leads on to
// kFillTray.
void HuangYouTuDou1View::takeRollAway() {
    sound().playEffect(kFoilSound);
    slideOut(node("kaopan/xizhi"), kOffRight, 0.5f);
}

}  // namespace tansyfold
