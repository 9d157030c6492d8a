/*
 * Heats the oil, fries the shrimps together and has them lifted out one by one with tongs. Three
 * sets of pictures stand for the shrimps: raw in the oil, fried, and served; the first gives way
 * to the second when the frying clip is stopped. The sizzling and the clip outlast the switching
 * off, and stopFrying() ends them before the tongs come into play.
 */
#include "game/recipes/fried_shrimp/ZhaXia3View.h"

#include <algorithm>

#include "game/cooking/gestures/Drag.h"
#include "game/cooking/stove/Scoop.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kInOil[] = "chaoguo/xia/*";
constexpr char kServed[] = "chengpin/chengpin/*";
constexpr char kFryingClip[] = "zha_animate";

constexpr float kOilTemperature = 0.75f;
constexpr float kHeatingSeconds = 2;
constexpr float kFryingSeconds = 5;
constexpr float kPlateSeconds = 1;
constexpr float kPinchDegrees = 8;

}  // namespace

void ZhaXia3View::onRun() {
    loadStove("qx_csb/CF_zhaxia_3.csb", {.node = "guo", .sound = kKnobSound});
    hideNodes({"jindu", "wenduji", "mianban", "mianban/du/*", kInOil, "chaoguo/shu", "panzi", "chengpin",
               kServed, "jiazi", "jiazi/xia"});
    startAfter(kLaterScreenDelay, kSwitchOn);
}

void ZhaXia3View::decodeStep() {
    switch (getStep()) {
    case kSwitchOn:
        return awaitSwitchOn(kLight);
    case kLight:
        sound().playLoopEffect(kBurningSound);
        showNodes({"reqi"});
        return popIn(node("mianban"), then(kTurnUpHeat));
    case kTurnUpHeat:
        return awaitHeat(HeatButtons::kFull, kHeatOil);
    case kHeatOil:
        // The panel leaves while the oil warms; nothing waits for it.
        popOut(node("mianban"));
        return warmUp(kOilTemperature, kHeatingSeconds, kBringShrimps);
    case kBringShrimps:
        return slideIn(node("panzi"), kOffRight, kPlateSeconds, then(kAskForShrimps));
    case kAskForShrimps:
        return awaitShrimps();
    case kFry:
        return fry();
    case kSwitchOff:
        popOut(node("jindu"));
        return awaitSwitchOff(kServe);
    case kServe:
        stopFrying();
        slideIn(node("chengpin"), kOffRight, kPlateSeconds);
        return awaitTongs();
    case kEnd:
        return endRecipe();
    }
}

void ZhaXia3View::awaitShrimps() {
    await<Drag>({
        .item = "panzi/*",
        .target = kPan,
        .hintFrom = "panzi",
        .lands = kInOil,
        .clicks = true,
        .onHit =
            [this](Node&) {
                // The count includes the shrimp just landed, so 1 means the first; later ones find
                // the sizzling loop already running.
                const bool isFirst = std::ranges::count_if(nodes(kInOil), &Node::visible) == 1;
                if (isFirst) sound().playLoopEffect(kSizzlingSound);
            },
        .everyItem = true,
        .keepsHint = true,
        .pass = Pass::kOnLift,
        .next = kFry,
    });
}

void ZhaXia3View::fry() {
    slideOut(node("panzi"), kOffRight, kPlateSeconds);
    // The bar and the wait share kFryingSeconds, so the bar is full as the switch-off step begins.
    // The clip is not stopped then, since the pan stays hidden until stopFrying().
    fillBar(kFryingSeconds);
    hideNodes({kPan});
    startClip(clipFile("youzha"), kFryingClip, false).run(wait(kFryingSeconds) >> then(kSwitchOff));
}

void ZhaXia3View::stopFrying() {
    sound().stopLoopEffect(kSizzlingSound);
    sound().stopLoopEffect(kBurningSound);
    stopClip(kFryingClip);
    hideNodes({"chaoguo/xia"});
    showNodes({kPan, "chaoguo/shu"});
}

void ZhaXia3View::awaitTongs() {
    await<Scoop>({
        .tool = "jiazi",
        .carry = {.tip = {-0.62f, -0.03f}},
        .from = "chaoguo/shu/*",
        .fromGuide = kPan,
        .take =
            [this](Node& shrimp) {
                // There is no clip to return, so the change is made at once: the fried picture
                // goes and the tongs close.
                shrimp.setVisible(false);
                pinch(true);
                return std::nullopt;
            },
        .to = "chengpin/chengpin",
        .put =
            [this] {
                // Shrimps fill the places in order, whichever was picked up; the gesture is over
                // when no place is hidden.
                if (Node* place = firstHidden(nodes(kServed))) dropIn(*place);
                pinch(false);
                return std::nullopt;
            },
        .sound = "",
        .isDone = [this] { return !firstHidden(nodes(kServed)); },
        .next = kEnd,
    });
}

void ZhaXia3View::pinch(bool closed) {
    sound().playClickToolDouDou();
    // The view in the hand is dereferenced, so this is called only from the take and put
    // callbacks, while the tongs are in use.
    for (Node* arm : {&getDropingView()->child("jiazi"), &node("jiazi/jiazi")})
        arm->setRotation(closed ? kPinchDegrees : 0);
}

}  // namespace tansyfold
