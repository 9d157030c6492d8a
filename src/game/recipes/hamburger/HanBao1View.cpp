#include "game/recipes/hamburger/HanBao1View.h"

#include "game/cooking/stove/Stir.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kPan[] = "chaoguo";
constexpr char kFlames[] = "luzao/luzao_kai";
constexpr char kOil[] = "cailiao/you";
constexpr char kOnion[] = "cailiao/yangcong";
constexpr char kRawOnion[] = "chaoguo/yangcong";

std::string clipFile(const std::string& deed) {
    return "qx_csb/CF_hanbao_1_" + deed + "_animate.csb";
}

}  // namespace

void HanBao1View::onRun() {
    loadUI("qx_csb/CF_hanbao_1.csb");
    hideNodes({"chaoguo/!chaoguo", "mianban", "mianban/du/*", "jindu", kFlames, "reqi"});
    node("reqi").setZ(kSteamZ);
    startAfter(kFirstScreenDelay, kAskForOil);
}

void HanBao1View::decodeStep() {
    switch (getStep()) {
    case kAskForOil:
        return awaitAddition(
            {.item = kOil, .carry = {.picture = "QX/CF/galiji/you_2.png"}, .next = kPourOil});
    case kPourOil:
        return playClip({.file = clipFile("you"),
                         .inPlaceOf = kPan,
                         .reveals = "chaoguo/you",
                         .restores = kOil,
                         .loopSound = kPouringSound,
                         .seconds = 1.1f,
                         .next = kSwitchOn});
    case kSwitchOn:
        return awaitSwitch("luzao/luzao", kAskForOnion);
    case kAskForOnion:
        sound().playLoopEffect(kSizzlingSound);
        showNodes({"reqi", kFlames});
        return awaitAddition({.item = kOnion, .empties = "#0", .next = kTipInOnion});
    case kTipInOnion:
        return playClip({.file = clipFile("yangcong"),
                         .inPlaceOf = kPan,
                         .reveals = kRawOnion,
                         .restores = kOnion,
                         .sound = kPlopSound,
                         .seconds = 0.67f,
                         .next = kShowHeatPanel});
    case kShowHeatPanel:
        return popIn(node("mianban"), then(kTurnHeatUp));
    case kTurnHeatUp:
        return awaitHeat(HeatButtons::kFull, kStir);
    case kStir:
        popOut(node("mianban"));
        return await<Stir>({.tool = "cailiao/chanzi",
                            .rawClip = clipFile("chao1"),
                            .brownedClip = clipFile("chao2"),
                            .next = kSwitchOff});
    case kSwitchOff:
        hideNodes({kRawOnion});
        showNodes({"chaoguo/yangcong_shu"});
        return awaitSwitch(kFlames, kEnd);
    case kEnd:
        sound().stopLoopEffect(kSizzlingSound);
        hideNodes({kFlames});
        return endScreen();
    }
}

}  // namespace tansyfold
