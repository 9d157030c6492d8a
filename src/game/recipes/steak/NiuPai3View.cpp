/*
 * Runs the frying and serving of the steak, from the oil to the sauce on the plate. decodeStep
 * sets up one step at a time, and the gesture, clip or animation it starts leads to the next.
 * Serving is looser: the plate slides in while the spatula can already be used, and the step ends
 * when the steak on the plate is visible. The spatula is used twice, once to flip and once to
 * serve.
 */
#include "game/recipes/steak/NiuPai3View.h"

#include "game/cooking/gestures/Drag.h"
#include "game/cooking/stove/Scoop.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kFriedSteak[] = "chaoguo/niupai_shu";
constexpr char kOil[] = "cailiao/you";
constexpr char kRawSteakPlate[] = "cailiao/niupai";
constexpr char kSpatulaAtRest[] = "cailiao/muchan";
constexpr char kSauce[] = "cailiao/jiang";
constexpr char kDish[] = "chengpin";
constexpr char kPlate[] = "chengpin/chengpin";
constexpr char kServedSteak[] = "chengpin/chengpin/niupai";

// The name under which the first side's clip is started and later stopped.
constexpr char kFirstSide[] = "jian1_animate";

constexpr float kSlideSeconds = 1;

}  // namespace

void NiuPai3View::onRun() {
    loadStove("qx_csb/CF_niupai_3.csb");
    // The steak on the plate is among the nodes hidden here, and has to be: awaitSpatula takes its
    // being visible as the sign that serving is done.
    hideNodes({"wenduji", "jindu", "mianban", "mianban/du/*", "chaoguo/!chaoguo", kDish,
               "chengpin/chengpin/*", kSauce});
    startAfter(kLaterScreenDelay, kAskForOil);
}

void NiuPai3View::decodeStep() {
    switch (getStep()) {
    case kAskForOil:
        return awaitAddition({.item = kOil, .carry = kOilBottle, .next = kPourOil});
    case kPourOil:
        return playAddition(kOil, kPan, poured(), kSwitchOn);
    case kSwitchOn:
        return awaitSwitchOn(kAskForSteak);
    case kAskForSteak:
        showNodes({"reqi"});
        sound().playLoopEffect(kSizzlingSound);
        return awaitAddition({.item = kRawSteakPlate, .empties = "#0", .next = kLaySteakIn});
    case kLaySteakIn:
        return playAddition(kRawSteakPlate, kPan, tippedIn(), kBringHeatPanel);

    case kBringHeatPanel:
        // Flattened to nothing before it pops in, so the gauge starts out empty. Only the panel's
        // popIn leads to the next step.
        node("wenduji/tiao").setScaleY(0);
        popIn(node("wenduji"));
        return popIn(node("mianban"), then(kTurnHeatUp));
    case kTurnHeatUp:
        return awaitHeat(HeatButtons::kFull, kFryFirstSide);
    case kFryFirstSide:
        hideNodes({kPan, "chaoguo/niupai"});
        showNodes({kFriedSteak});
        // This side sizzles on until it is flipped.
        startClip(clipFile("jian1"), kFirstSide);
        // The clip above has no end of its own; it is warmUp that moves the step on after
        // kSideSeconds.
        return warmUp(kFryingHeat, kSideSeconds, kAskForFlip);
    case kAskForFlip:
        // The spatula is not spent by this drag, because kServe has the player pick it up again.
        return await<Drag>({.item = kSpatulaAtRest,
                            .target = "luzao/luzao_kai",
                            .carry = kSpatula,
                            .hint = Hint::kHandAbove,
                            .spend = Drag::Spend::kNothing,
                            .next = kFlip});
    case kFlip:
        // The sizzling clip was started without an end and would go on under the flip if it were
        // not stopped here.
        stopClip(kFirstSide);
        return playClip(
            {.file = clipFile("fanmian"), .sound = kPlopSound, .seconds = 1.1f, .next = kFrySecondSide});
    case kFrySecondSide:
        return frySide("jian2", kTurnHeatDown);
    case kTurnHeatDown:
        return awaitHeat(HeatButtons::kOff, kSwitchOff);
    case kSwitchOff:
        popOut(node("mianban"));
        return awaitSwitchOff(kServe);

    case kServe:
        sound().stopLoopEffect(kSizzlingSound);
        // Both calls act at once: the gesture is live while the plate is still on its way. The
        // gesture itself gives no hint or guide, since bringPlate points at the spatula when the
        // plate slides in.
        bringPlate();
        return awaitSpatula();
    case kAskForSauce:
        return await<Drag>({.item = kSauce, .target = kPlate, .hint = Hint::kSlideIn, .next = kPourSauce});
    case kPourSauce:
        // The clip replaces the whole dish, and every child of the plate is revealed with it, the
        // steak from the step before included.
        return playClip({.file = clipFile("jiangjiao"),
                         .inPlaceOf = kDish,
                         .reveals = "chengpin/chengpin/*",
                         .loopSound = kPouringSound,
                         .seconds = 1.42f,
                         .next = kEnd});
    case kEnd:
        // As the last of the three screens this one calls endRecipe, where the other two call
        // endScreen.
        return endRecipe();
    }
}

void NiuPai3View::bringPlate() {
    sound().playAddTool();
    // The oil and the raw steak's plate leave to the right, the side from which the dish then
    // comes in.
    nudge({&node(kOil), &node("cailiao/yingzi"), &node(kRawSteakPlate)}, kOffRight, kSlideSeconds);
    startAfter(kSlideSeconds, [] { sound().playAddTool(); });

    // The spatula can be taken, and even used, before the plate has come to rest.
    slideIn(node(kDish), kOffRight, kSlideSeconds, pointAtTool(kSpatulaAtRest), kSlideSeconds);
}

void NiuPai3View::awaitSpatula() {
    await<Scoop>({
        .tool = kSpatulaAtRest,
        .carry = kSpatula,
        .hint = Hint::kNone,
        .guide = Guide::kNone,
        .load = "",
        .carriedLoad = {{.picture = "QX/CF/niupai/chengpin_3.png", .at = {63.3f, 17}, .scale = 0.66f}},
        .from = kFriedSteak,
        .take =
            [](Node& steak) {
                // The steak leaves the pan without a clip, hence the empty result. If the load is
                // spilled, spill shows the steak again and it can be scooped once more.
                steak.setVisible(false);
                return std::nullopt;
            },
        .to = kPlate,
        .put =
            [this] {
                // The clip reveals the served steak, which is what isDone looks at. If it revealed
                // something else, the step would not reach kAskForSauce.
                return Clip{
                    .file = clipFile("zhuang"), .inPlaceOf = kDish, .reveals = kServedSteak, .seconds = 0.5f};
            },
        .vanishes = true,
        .spill = [this] { showNodes({kFriedSteak}); },
        .isDone = [this] { return node(kServedSteak).visible(); },
        .next = kAskForSauce,
    });
}

}  // namespace tansyfold
