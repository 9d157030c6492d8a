/*
 * Alternates between a peeling panel and the board until four shrimps lie there, has them plated,
 * then lets the player shred a lettuce. Finishing a panel moves to the next step, which begins by
 * adding the shrimp just peeled.
 */
#include "game/recipes/fried_shrimp/ZhaXia1View.h"

#include "game/cooking/gestures/Cut.h"
#include "game/recipes/fried_shrimp/ZhaXiaXiaView.h"

namespace tansyfold {
namespace {

constexpr char kPeeled[] = "xia/*";
constexpr char kLettucePieces[] = "shengcai/shengcai/*";
constexpr char kShreds[] = "shengcai/shengcaisi/*";
constexpr int kLastLine = 4;

}  // namespace

void ZhaXia1View::onRun() {
    loadBoard("qx_csb/CF_zhaxia_1.csb");
    hideNodes({"shengcai", "shengcai/jindu/*", kShreds, kPeeled});
    setIdleTool("dao");
    startAfter(kFirstScreenDelay, kPeelFirst);
}

void ZhaXia1View::decodeStep() {
    switch (getStep()) {
    case kPeelFirst:
        return awaitPanel<ZhaXiaXiaView>("cailiao/xia", kPeelSecond);
    // Three steps share this code and go on by number, from 131 to 132 up to 133 to 134, so these
    // values and kPlateShrimps must stay consecutive.
    case kPeelSecond:
    case kPeelThird:
    case kPeelFourth:
        addPeeledShrimp();
        return awaitPanel<ZhaXiaXiaView>("cailiao/xia", getStep() + 1);
    case kPlateShrimps:
        // The fourth shrimp comes from the last panel, so it is added here before plating starts.
        addPeeledShrimp();
        return awaitPlating({.item = "xia",
                             .grip = "*",
                             .target = "panzi2",
                             .carry = heap("QX/CF/zhaxia/xiareng_6.png", 0.85f),
                             .hintFrom = "xia/#1",
                             .lands = "pan/xia",
                             .next = kFetchLettuce});

    case kFetchLettuce:
        return awaitOnBoard("cailiao/shengcai", "shengcai", kShredLettuce);
    case kShredLettuce:
        return await<Cut>({.lines = "shengcai/jindu",
                           .carry = kMidBlade,
                           .onCut = [this](int line) { shred(line); },
                           .next = kEnd});
    case kEnd:
        for (const char* knifePart : {"dao", "yingzi"}) node(knifePart).setOpacity(0);
        return endScreen();
    }
}

void ZhaXia1View::addPeeledShrimp() {
    // With no shrimp left hidden, nothing happens.
    if (Node* shrimp = firstHidden(nodes(kPeeled))) dropIn(*shrimp);
}

void ZhaXia1View::shred(int line) {
    // Both calls take the same line, so whole pieces go and shreds appear together.
    setAllVisible(cutOff(nodes(kLettucePieces), line, kLastLine), false);
    setAllVisible(cutOff(nodes(kShreds), line, kLastLine), true);
}

}  // namespace tansyfold
