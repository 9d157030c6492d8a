#include "game/recipes/salmon/JianSanWenYu2View.h"

#include "game/cooking/gestures/Cut.h"
#include "game/cooking/gestures/Drag.h"
#include "game/recipes/salmon/JianSanWenYuSuanView.h"

namespace tansyfold {
namespace {

constexpr char kBoard[] = "zhenban";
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
    loadUI("qx_csb/CF_jianyu_2.csb");
    hideNodes({kFillet, kLemon, kLemonHalves, "suan", "yupai/jindu/*", "ningmeng/jindu/*", "pan/*"});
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
        return await<Drag>({.item = kFillet,
                            .grip = "*/*",
                            .target = "panzi1",
                            .carry = heap("QX/CF/jianyu/jianyu/jianyu_10.png", 1.3f),
                            .hintFrom = "yupai/yupai/#1/#0",
                            .lands = "pan/yupai",
                            .clicks = true,
                            .pass = Pass::kOnLift,
                            .next = kFetchLemon});

    case kFetchLemon:
        return awaitOnBoard("cailiao/ningmeng", kLemon, kCutLemon);
    case kCutLemon:
        return await<Cut>(
            {.lines = "ningmeng/jindu", .onCut = [this](int) { halveLemon(); }, .next = kPlateLemon});
    case kPlateLemon:
        return await<Drag>({.item = kLemonHalves,
                            .grip = "*",
                            .target = "panzi2",
                            .carry = heap("QX/CF/jianyu/ningmeng/nengmeng_5.png", 0.62f),
                            .hintFrom = "ningmeng/ningmeng_kai/#0",
                            .lands = "pan/ningmeng",
                            .clicks = true,
                            .pass = Pass::kOnLift,
                            .next = kPrepareGarlic});

    case kPrepareGarlic:
        return await<Drag>({.item = "cailiao/suan", .target = kBoard, .next = [this] {
                                openPanel<JianSanWenYuSuanView>(kEnd);
                            }});
    case kEnd:
        showNodes({"suan"});
        return endScreen();
    }
}

void JianSanWenYu2View::awaitOnBoard(const std::string& food, const std::string& onBoard, Next next) {
    await<Drag>(
        {.item = food, .target = kBoard, .lands = onBoard, .pass = Pass::kOnLift, .next = std::move(next)});
}

void JianSanWenYu2View::cutFillet(int line) {
    setAllVisible(tagged(nodes("yupai/yupai/*/uncut"), line), false);
    if (line == kLengthwise) return nudge(tagged(nodes("yupai/yupai/*/*"), line), {0, kGap});
    nudge(tagged(node(kFillet).children(), line), {-kGap, 0});
}

void JianSanWenYu2View::halveLemon() {
    hideNodes({kLemon});
    showNodes({kLemonHalves});
    for (Node* half : node(kLemonHalves).children())
        nudge({half}, {half->tag() == kLeftHalf ? -kGap : kGap, 0});
}

}  // namespace tansyfold
