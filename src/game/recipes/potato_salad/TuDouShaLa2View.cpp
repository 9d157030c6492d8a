/*
 * Boils potatoes and eggs in one pot, ladles them into bowls and then cooks the carrot, as a chain
 * of numbered steps. Some effects outlast the step that starts them: the burning sound runs from
 * kWaterHeats to kEnd, and the bubbling from kAskForPotatoes to kLadlePotatoes. While the food
 * boils, a named clip stands in for the pot group, and stopBubbling() swaps the two back. The
 * gauges are timed animations, and a step ends either with a gauge's action or with a separate one
 * of the same length.
 */
#include "game/recipes/potato_salad/TuDouShaLa2View.h"

#include "game/cooking/stove/Scoop.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kPotGroup[] = "guo";
constexpr char kPot[] = "guo/guo";
constexpr char kWater[] = "guo/shui";
constexpr char kFoam[] = "guo/shui_kai";
constexpr char kRawPotatoes[] = "guo/cailiao/tudou/sheng";
constexpr char kBoilingClip[] = "zhi1_animate";
constexpr char kBubblingSound[] = "QX/CF/tudoushalan/feiteng.mp3";

const Carry kLadle{
    .picture = "QX/CF/tudoushalan/zhu/loushao_4.png", .scale = 1, .anchor = kCentre, .tip = {-0.25f, -0.4f}};

constexpr float kStillWaterY = 357.59f;
constexpr float kBoilingPoint = 0.7f;
constexpr float kHeatingSeconds = 2;
constexpr float kBoilingSeconds = 5;
constexpr float kLadleSeconds = 0.67f;
constexpr float kBowlDrop = 50;

Action heave(float height) {
    // Goes out and back by the same height in half a second, without end, so it has to be stopped
    // from outside.
    return forever(moveBy({0, height}, 0.25f) >> moveBy({0, -height}, 0.25f));
}

/// Grows a gauge, and starts to shrink it `seconds` from now.
void showFor(Node& gauge, float seconds, const Action& then = wait(0)) {
    popIn(gauge);
    // The follow-up waits for the shrinking as well: a gauge shown for 5 seconds leads on after
    // 5.3.
    gauge.run(wait(seconds) >> scaleTo(0, 0.3f) >> then);
}

}  // namespace

void TuDouShaLa2View::onRun() {
    loadStove("qx_csb/CF_tudoushala_2.csb", {.offAtSwitchOnly = true});
    // The "#0" nodes in the bowls are hidden separately, since awaitLadle() reveals them only when
    // the food is put there.
    hideNodes({kFoam, "guo/cailiao/*", "cailiao/*", "zhushu/*", "zhushu/*/#0", "wenduju", "jindutiao"});
    hideNodes({"laoshao_tudou", "laoshao_tudou/#0", "laoshao_jidan", "laoshao_jidan/#0"});
    startAfter(kLaterScreenDelay, kSwitchOn);
}

void TuDouShaLa2View::decodeStep() {
    switch (getStep()) {
    case kSwitchOn:
        return awaitSwitchOn(kWaterHeats);
    case kWaterHeats:
        sound().playLoopEffect(kBurningSound);
        return showThermometer(0, kBoilingPoint, kAskForPotatoes);
    case kAskForPotatoes:
        startBubbling();
        return awaitFood("tudou", kTipInPotatoes);
    case kTipInPotatoes:
        return tipIn("tudou", 0.85f, kAskForEggs);
    case kAskForEggs:
        return awaitFood("jidan", kTipInEggs);
    case kTipInEggs:
        return tipIn("jidan", 1, kBoiling);
    case kBoiling:
        return boil();
    case kSwitchOff:
        return awaitSwitchOff(kLadlePotatoes);
    case kLadlePotatoes:
        stopBubbling();
        return awaitLadle("tudou", {94.5f, 65.2f}, kPlopSound, kLadleEggs);
    case kLadleEggs: {
        // The ladle is offered from the slide's action, so the egg bowl is already in place when
        // the gesture starts to wait for it.
        const auto ladleEggs = [this] {
            awaitLadle("jidan", {94.5f, 64.2f}, "QX/CF/tudoushalan/jidan_qiao.mp3", kAskForCarrot);
        };
        slideOut(node("zhushu/tudou"), kOffRight, 1);
        return slideIn(node("zhushu/jidan"), kOffRight, 1, call(ladleEggs), 1);
    }
    case kAskForCarrot:
        slideOut(node("zhushu/jidan"), kOffRight, 1);
        return awaitFood("huluobo", kTipInCarrot);
    case kTipInCarrot:
        return tipIn("huluobo", 0.85f, kBlanching);
    case kBlanching:
        dropIn(node("zhushu/huluobo"), kBowlDrop);
        // The column falls from 0.7 to 0 without a step to go to. The timer started next to it is
        // what ends the step.
        showThermometer(kBoilingPoint, 0);
        return showTimer(kEnd);
    case kEnd:
        sound().stopLoopEffect(kBurningSound);
        return endScreen();
    }
}

void TuDouShaLa2View::awaitFood(const std::string& food, GAME_STEP next) {
    awaitAddition({.item = "cailiao/" + food, .pan = kPot, .hint = Hint::kSlideIn, .next = next});
}

void TuDouShaLa2View::tipIn(const std::string& food, float seconds, GAME_STEP next) {
    playClip({
        .file = clipFile(food),
        .inPlaceOf = kPotGroup,
        .reveals = "guo/cailiao/" + food,
        .sound = kPlopSound,
        .seconds = seconds,
        .next = next,
    });
}

// One scoop takes all of a food: taking hides its node in the pot, and canTake checks that same
// node, so there is nothing left for a second scoop.
void TuDouShaLa2View::awaitLadle(const std::string& food, Vec2 loadAt, const std::string& putSound,
                                 GAME_STEP next) {
    const std::string ladle = "laoshao_" + food;
    const std::string inPot = "guo/cailiao/" + food;
    const std::string bowl = "zhushu/" + food;
    // Both callbacks copy the paths, because they run long after this method and its local strings
    // are gone.
    const auto take = [=, this](Node&) {
        hideNodes({inPot});
        return Clip{.file = clipFile("lao_" + food),
                    .inPlaceOf = kPotGroup,
                    .sound = kPlopSound,
                    .seconds = kLadleSeconds};
    };
    // The step changes through the clip returned here, when the food is in the bowl. That is why
    // the Scoop below is given no next step.
    const auto put = [=, this] {
        node(ladle).setOpacity(0);
        return Clip{
            .file = clipFile("fang_" + food),
            .inPlaceOf = bowl,
            .reveals = bowl + "/#0",
            .sound = putSound,
            .seconds = kLadleSeconds,
            .next = next,
        };
    };
    await<Scoop>({
        .tool = ladle,
        .carry = kLadle,
        .hint = Hint::kSlideInHandBelow,
        .carriedLoad = {{.picture = node(ladle).childAt<Sprite>(0).pictureFile(), .at = loadAt}},
        .from = kPot,
        .canTake = [this, inPot] { return node(inPot).visible(); },
        .take = take,
        .to = bowl,
        .put = put,
        .vanishes = true,
        .sound = "",
    });
}

void TuDouShaLa2View::startBubbling() {
    sound().playLoopEffect(kBubblingSound);
    showNodes({kFoam, "reqi"});
    // Opposite signs make the water and the foam move against each other.
    node(kWater).run(heave(-5));
    node(kFoam).run(heave(5));
}

void TuDouShaLa2View::boil() {
    dropIn(node("zhushu/tudou"), kBowlDrop);
    // Only shows the time. The step is ended by the clip's own wait of the same 5 seconds, so it
    // does not wait for the gauge to shrink.
    showTimer();
    hideNodes({kPotGroup});
    // The clip is started under a name because it goes on playing while the stove is being
    // switched off, until stopBubbling() ends it by that name.
    startClip(clipFile("zhutudou"), kBoilingClip).run(wait(kBoilingSeconds) >> then(kSwitchOff));
}

void TuDouShaLa2View::stopBubbling() {
    sound().stopLoopEffect(kBubblingSound);
    node(kWater).stopActions();
    // The movement can be stopped halfway, up to 5 units off, so the water is put back to its
    // resting height.
    node(kWater).setY(kStillWaterY);
    // The raw potatoes are hidden before the pot group returns. They are a child of the node that
    // awaitLadle() checks, so the ladle still finds potatoes to take.
    hideNodes({kFoam, kRawPotatoes});
    showNodes({kPotGroup});
    stopClip(kBoilingClip);
}

void TuDouShaLa2View::showThermometer(float from, float to, Next next) {
    showFor(node("wenduju"), kHeatingSeconds);
    Node& column = node("wenduju/wendutiao");
    column.setScaleY(from);
    // Scales only the height, and leads on when the column reaches its mark. That is 2 seconds in,
    // just as the gauge begins to shrink.
    column.run(scaleTo(Vec2{1, to}, kHeatingSeconds) >> then(std::move(next)));
}

void TuDouShaLa2View::showTimer(Next next) {
    showFor(node("jindutiao"), kBoilingSeconds, then(std::move(next)));
    Node& fill = node("jindutiao/jindu");
    fill.setScaleX(0);
    // The bar is full after 5 seconds, the moment at which the gauge starts to shrink; `next`
    // follows when that is over.
    fill.run(scaleTo(1, kBoilingSeconds));
}

}  // namespace tansyfold
