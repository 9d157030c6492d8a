/*
 * Puts the tray into the oven, bakes it and takes the result from a race between the player's tap
 * on the switch and a marker moving along the timer. A tap in time leads through kSwitchedOff to
 * the door opening again; a marker that reaches its end leads to kBurnt. While the tutorial is
 * unfinished the marker stops short of that end, and this screen itself moves the tutorial from
 * the gauge to the switch.
 */
#include "game/recipes/butter_potato/HuangYouTuDou2View.h"

#include "game/cooking/RecipeView.h"
#include "game/cooking/gestures/Tap.h"
#include "game/cooking/gestures/Trace.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {
namespace {

constexpr char kDoorSound[] = "QX/CF/huangyoutudou/kaoxiangkai.mp3";

/// Places of the marker on the timer.
constexpr char kMarker[] = "jindutiao/tou";
// The marker needs 5 seconds to get here, then 4 more for the 125 units up to kBurntX, which is
// the time the player has to switch off.
constexpr float kDoneX = 162;
constexpr float kLessonX = 209;
constexpr float kBurntX = 287;

constexpr int kSkipPrice = 100;

}  // namespace

void HuangYouTuDou2View::onRun() {
    loadScreen("qx_csb/CF_huangyoutudou_2.csb");
    hideNodes({"guang", "menkai", "kaopan", "kaopan/panzhi/tudoushu", "kaopan/panzhi/tudouhu", "jindutiao",
               "jindu/*", "hu", "reqi_kao", "reqi"});
    startAfter(kLaterScreenDelay, kOpenDoor);
}

void HuangYouTuDou2View::decodeStep() {
    switch (getStep()) {
    case kOpenDoor:
        return await<Trace>({.path = "jindu/jindu1", .next = kDoorOpens});
    case kDoorOpens:
        return swingDoor(true, kTrayGoesIn);
    case kTrayGoesIn:
        sound().playAddTool();
        return riseIn(node("kaopan"), 1, then(kShutDoor));
    case kShutDoor:
        return await<Trace>({.path = "jindu/jindu2", .next = kDoorShuts});
    case kDoorShuts:
        return swingDoor(false, kSwitchOn);
    case kSwitchOn:
        return await<Tap>({.node = "kaiguan", .sound = kKnobSound, .next = kBaking});
    case kBaking:
        return bake();
    // The steps do not run in numeric order here: kBaked is 19 and leads either to kBurnt, 18, or
    // to kSwitchedOff, 20.
    case kBaked:
        return awaitSwitchOff();
    case kBurnt:
        return burn();
    case kSwitchedOff:
        switchOff();
        return await<Trace>({.path = "jindu/jindu1", .next = kDoorOpensAgain});
    case kDoorOpensAgain:
        showNodes({"reqi"});
        return swingDoor(true, kEnd);
    case kEnd:
        return endScreen();
    }
}

// While the gauge is being explained, a touch anywhere only moves the ring on to the switch. It is
// not passed to StepScreen, so it does not count as a tap on the switch as well.
bool HuangYouTuDou2View::onTouchBegan(const Touch& touch) {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (!tutorial.isAt(Lesson::kSeeOvenGauge)) return StepScreen::onTouchBegan(touch);
    tutorial.setXinShouIndex(Lesson::kTapOvenSwitch);
    tutorial.addStep(&node("kaiguan"));
    return false;
}

void HuangYouTuDou2View::swingDoor(bool open, GAME_STEP next) {
    // Both door pictures are hidden so that only the clip shows the door. The clip is given the
    // picture that fits the new state: menkai for an open door, menguan for a shut one.
    hideNodes({"menguan", "menkai"});
    playClip({
        .file = clipFile(open ? "kai" : "guan"),
        .inPlaceOf = open ? "menkai" : "menguan",
        .sound = kDoorSound,
        .seconds = 0.5f,
        .next = next,
    });
}

void HuangYouTuDou2View::bake() {
    sound().playLoopEffect(kBurningSound);
    node("kaiguan").run(rotateTo(40, 0.3f));
    showNodes({"guang"});
    node("guang").run(forever(fadeTo(100, 0.5f) >> fadeIn(0.5f)));
    popIn(node("jindutiao"));
    fadeUp(node("kaopan/panzhi/tudoushu"), 4);
    // The marker waits 0.3 seconds, as long as the knob takes to turn.
    node(kMarker).run(wait(0.3f) >> moveToX(kDoneX, 5) >> then(kBaked));
}

void HuangYouTuDou2View::awaitSwitchOff() {
    showNodes({"reqi_kao"});
    // Nothing burns while the tutorial lasts.
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.isFinished()) {
        node(kMarker).run(moveToX(kBurntX, 4) >> then(kBurnt));
    } else if (tutorial.isAt(Lesson::kCookingFirstDish)) {
        // The step must change before addStep, which shows the hint of whichever step is stored.
        // At other unfinished steps the marker simply stays at kDoneX.
        tutorial.setXinShouIndex(Lesson::kSeeOvenGauge);
        tutorial.addStep(&node("lvse"));
        node(kMarker).run(moveToX(kLessonX, 1));
    }
    await<Tap>({
        .node = "kaiguan",
        .hand = tutorial.isFinished() ? Tap::Hand::kAtCentre : Tap::Hand::kNone,
        .sound = kKnobSound,
        .next = kSwitchedOff,
    });
}

void HuangYouTuDou2View::burn() {
    stopOven();
    sound().playEffect("QX/CF/huangyoutudou/kaohu.mp3");
    HeadManager::removeClickHead();
    showNodes({"hu"});
    fadeUp(node("kaopan/panzhi/tudouhu"), 0.3f);
    // The offer waits until the burnt picture has faded in, and is made only when the parent is a
    // RecipeView.
    startAfter(0.3f, [this] {
        if (auto* recipe = parentAs<RecipeView>()) recipe->offerSkip(kSkipPrice, kEnd);
    });
}

void HuangYouTuDou2View::switchOff() {
    stopOven();
    sound().playEffect(kDoorSound);
    node("kaiguan").run(rotateTo(0, 0.3f));

    // Outside the lesson the tutorial is left untouched.
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (!tutorial.isAt(Lesson::kTapOvenSwitch)) return;
    tutorial.setXinShouIndex(Lesson::kFinishingFirstDish);
    tutorial.removeQuan();
}

void HuangYouTuDou2View::stopOven() {
    sound().stopLoopEffect(kBurningSound);
    hideNodes({"guang"});
    // Stopping the marker also drops its pending move to kBurnt, so an oven switched off in time
    // cannot burn afterwards.
    node(kMarker).stopActions();
    popOut(node("jindutiao"));
}

}  // namespace tansyfold
