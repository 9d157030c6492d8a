#include "game/recipes/fried_shrimp/ZhaXia1View.h"

#include "game/cooking/gestures/Cut.h"
#include "game/cooking/gestures/Drag.h"
#include "game/recipes/fried_shrimp/ZhaXiaXiaView.h"

namespace tansyfold {
namespace {

constexpr char kBoard[] = "zhenban";
constexpr char kPeeled[] = "xia/*";
constexpr char kLettucePieces[] = "shengcai/shengcai/*";
constexpr char kShreds[] = "shengcai/shengcaisi/*";
constexpr int kLastLine = 4;

/// The lettuce is shredded with the middle of the blade.
const Carry kShreddingKnife{.picture = kKnife.picture, .scale = 1, .anchor = kCentre, .tip = {-0.14f, 0.24f}};

}  // namespace

void ZhaXia1View::onRun() {
    loadUI("qx_csb/CF_zhaxia_1.csb");
    hideNodes({"shengcai", "shengcai/jindu/*", kShreds, kPeeled, "pan/*"});
    setIdleTool("dao");
    startAfter(kFirstScreenDelay, kPeelFirst);
}

void ZhaXia1View::decodeStep() {
    switch (getStep()) {
    case kPeelFirst:
        return awaitShrimp(kPeelSecond);
    case kPeelSecond:
    case kPeelThird:
    case kPeelFourth:
        addPeeledShrimp();
        return awaitShrimp(getStep() + 1);
    case kPlateShrimps:
        addPeeledShrimp();
        return await<Drag>({.item = "xia",
                            .grip = "*",
                            .target = "panzi2",
                            .carry = heap("QX/CF/zhaxia/xiareng_6.png", 0.85f),
                            .hintFrom = "xia/#1",
                            .hintTo = "pan/xia",
                            .lands = "pan/xia",
                            .clicks = true,
                            .pass = Pass::kOnLift,
                            .next = kFetchLettuce});

    case kFetchLettuce:
        return await<Drag>({.item = "cailiao/shengcai",
                            .target = kBoard,
                            .lands = "shengcai",
                            .pass = Pass::kOnLift,
                            .next = kShredLettuce});
    case kShredLettuce:
        return await<Cut>({.lines = "shengcai/jindu",
                           .carry = kShreddingKnife,
                           .onCut = [this](int line) { shred(line); },
                           .next = kEnd});
    case kEnd:
        for (const char* knifePart : {"dao", "yingzi"}) node(knifePart).setOpacity(0);
        return endScreen();
    }
}

void ZhaXia1View::awaitShrimp(GAME_STEP next) {
    await<Drag>(
        {.item = "cailiao/xia", .target = kBoard, .next = [this, next] { openPanel<ZhaXiaXiaView>(next); }});
}

void ZhaXia1View::addPeeledShrimp() {
    if (Node* shrimp = firstHidden(nodes(kPeeled))) dropIn(*shrimp);
}

void ZhaXia1View::shred(int line) {
    setAllVisible(cutOff(nodes(kLettucePieces), line, kLastLine), false);
    setAllVisible(cutOff(nodes(kShreds), line, kLastLine), true);
}

}  // namespace tansyfold
