#include "game/recipes/steak/NiuPai1View.h"

#include "game/cooking/gestures/Cut.h"
#include "game/cooking/gestures/Drag.h"
#include "game/cooking/gestures/RubOff.h"
#include "game/cooking/peeling/YangCongPiView.h"
#include "game/recipes/steak/Pound.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {
namespace {

constexpr char kBoard[] = "zhenban";
constexpr char kRawSteak[] = "qie/niurou/niupai";
constexpr char kTenderSteak[] = "qie/niurou/niurou";
const std::string kCarrot = "qie/huluobo/huluobo";
const std::string kCarrotSlices = "qie/huluobo/huluobo_pian";
const std::string kBroccoli = "qie/xilanhua/xilanhua";
constexpr char kFlorets[] = "qie/xilanhua/xilanhua_pian/*";

/// The tags of the lines that take off the carrot's leafy end and that part its last two pieces.
constexpr int kLeavesLine = 1;
constexpr int kLastLine = 7;

constexpr float kPieceFall = 50;
constexpr float kDropSeconds = 0.3f;

}  // namespace

void NiuPai1View::onRun() {
    loadUI("qx_csb/CF_niupai_1.csb");
    hideNodes({kRawSteak, kTenderSteak, kCarrot, kCarrotSlices + "/*", "qie/huluobo/jindu/*",
               "qie/yangcong/*", kBroccoli, kFlorets, "pan/*", "jindu", "chuizi"});
    startAfter(kFirstScreenDelay, kFetchSteak);
}

void NiuPai1View::decodeStep() {
    switch (getStep()) {
    case kFetchSteak:
        return awaitOnBoard("niurou", kRawSteak, kPoundSteak);
    case kPoundSteak:
        return await<Pound>(
            {.hammer = "chuizi", .raw = kRawSteak, .tender = kTenderSteak, .next = kPlateSteak});
    case kPlateSteak:
        return await<Drag>({.item = kTenderSteak,
                            .target = "panzi1",
                            .carry = {.scale = 0.8f, .anchor = kCentre, .tip = {0, 0}},
                            .hintTo = "pan/niurou",
                            .lands = "pan/niurou",
                            .clicks = true,
                            .pass = Pass::kOnLift,
                            .next = kFetchCarrot});

    case kFetchCarrot:
        return awaitOnBoard("huluobo", kCarrot, kSliceCarrot);
    case kSliceCarrot:
        return await<Cut>({.lines = "qie/huluobo/jindu",
                           .onCut = [this](int line) { sliceCarrot(line); },
                           .next = kPlateCarrot});
    case kPlateCarrot:
        return await<Drag>({.item = kCarrotSlices,
                            .target = "panzi3",
                            .carry = heap("QX/CF/galiji/huluobo/ppz.png", 0.62f),
                            .hintFrom = kCarrotSlices + "/#4",
                            .hintTo = "pan/huluobo",
                            .anywhere = true,
                            .lands = "pan/huluobo",
                            .clicks = true,
                            .pass = Pass::kOnLift,
                            .next = kPeelOnion});

    case kPeelOnion:
        return await<Drag>({.item = "cailiao/yangcong", .target = kBoard, .next = [this] {
                                openPanel<YangCongPiView>(kPlateOnion);
                            }});
    case kPlateOnion:
        showNodes({"qie/yangcong/#0"});
        return await<Drag>(
            {.item = "qie/yangcong",
             .grip = "#0",
             .target = "panzi3",
             .carry = {.picture = "QX/CF/galiji/qieyangcong/yangcong.png", .scale = 0.58f, .tip = {0, 0}},
             .hintFrom = "qie/yangcong/#0",
             .hintTo = "pan/yangcong",
             .lands = "pan/yangcong",
             .clicks = true,
             .pass = Pass::kOnLift,
             .next = kFetchBroccoli});

    case kFetchBroccoli:
        return awaitOnBoard("xilanhua", kBroccoli, kPickFlorets);
    case kPickFlorets:
        // The broccoli may still be dropping on to the board, and a hand stays where it is put.
        startAfter(kDropSeconds, [this] { HeadManager::addGuideHeadZuoYou(node(kBroccoli + "/#1")); });
        return await<RubOff>({.pieces = kBroccoli + "/!gen",
                              .leave = [](float) { return fadeOut(0); },
                              .bar = "",
                              .onePerMove = true,
                              .onPiece = [this](Node&) { dropFloret(); },
                              .next = kEnd});
    case kEnd:
        return endScreen();
    }
}

void NiuPai1View::awaitOnBoard(const std::string& ingredient, std::string lands, Next next) {
    await<Drag>({.item = "cailiao/" + ingredient,
                 .target = kBoard,
                 .lands = std::move(lands),
                 .pass = Pass::kOnLift,
                 .next = std::move(next)});
}

void NiuPai1View::sliceCarrot(int line) {
    const Nodes parts = node(kCarrot).children();
    if (line == kLeavesLine) return nudge(tagged(parts, line), kOffLeft, 1);

    setAllVisible(cutOff(parts, line, kLastLine), false);
    while (Node* slice = firstHidden(node(kCarrotSlices).children())) {
        dropIn(*slice, kPieceFall);
        if (line != kLastLine) break;
    }
}

void NiuPai1View::dropFloret() {
    if (Node* floret = firstHidden(nodes(kFlorets))) dropIn(*floret, kPieceFall);
    if (firstHidden(nodes(kFlorets))) return;
    slideOut(node(kBroccoli + "/gen"), kOffRight, 1);
    HeadManager::removeGuideHead();
}

}  // namespace tansyfold
