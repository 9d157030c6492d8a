/*
 * Fries chopped onion in a straight chain of steps: oil, flame on, onion, more heat, stirring,
 * flame off. decodeStep sets up each step through shared stove helpers and tells them which step
 * comes next. The sizzling sound starts when the onion is asked for and loops across the steps up
 * to kEnd, which stops it.
 */
#include "game/recipes/hamburger/HanBao1View.h"

#include "game/cooking/stove/Stir.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kOil[] = "cailiao/you";
constexpr char kOnion[] = "cailiao/yangcong";

}  // namespace

void HanBao1View::onRun() {
    loadStove("qx_csb/CF_hanbao_1.csb");
    // Clears the pan of everything but the pan itself; later steps show what they need.
    hideNodes({"chaoguo/!chaoguo", "mianban", "mianban/du/*", "jindu"});
    startAfter(kFirstScreenDelay, kAskForOil);
}

void HanBao1View::decodeStep() {
    switch (getStep()) {
    case kAskForOil:
        return awaitAddition({.item = kOil, .carry = kOilBottle, .next = kPourOil});
    case kPourOil:
        return playAddition(kOil, kPan, poured(), kSwitchOn);
    case kSwitchOn:
        return awaitSwitchOn(kAskForOnion);
    case kAskForOnion:
        sound().playLoopEffect(kSizzlingSound);
        showNodes({"reqi"});
        return awaitAddition({.item = kOnion, .empties = "#0", .next = kTipInOnion});
    case kTipInOnion:
        return playAddition(kOnion, kPan, tippedIn(), kShowHeatPanel);
    case kShowHeatPanel:
        // The heat step is entered through the end of the pop, so the buttons are not awaited
        // before the panel is there.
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
        // Swaps the onion in the pan for its cooked form before the flame is turned off.
        hideNodes({"chaoguo/yangcong"});
        showNodes({"chaoguo/yangcong_shu"});
        return awaitSwitchOff(kEnd);
    case kEnd:
        sound().stopLoopEffect(kSizzlingSound);
        return endScreen();
    }
}

}  // namespace tansyfold
