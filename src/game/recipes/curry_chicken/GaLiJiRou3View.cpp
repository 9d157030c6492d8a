/*
 * Cooks the curry in three rounds of adding, each with its own tray of ingredients, then simmers
 * it and ladles it out. decodeStep() sets up the gesture or clip of a step and passes on the step
 * to follow; the ladling hangs on a callback instead and rejoins the steps at kEnd. The simmer can
 * end well or boil over, and both ways lead to kSimmered, where the wok is put in one known state.
 * Looped sounds run across several steps, so the step that starts one is not the step that stops
 * it.
 */
#include "game/recipes/curry_chicken/GaLiJiRou3View.h"

#include <array>

#include "game/cooking/gestures/Drag.h"
#include "game/cooking/gestures/Tap.h"
#include "game/cooking/stove/Scoop.h"
#include "game/cooking/stove/Stir.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kLid[] = "chaoguo/gaizi";
constexpr char kCurry[] = "chaoguo/zhu";
// Hidden at the start and shown one by one as they are served; awaitLadle() is done once none is
// hidden.
constexpr char kPortions[] = "chengpin/panzi/gali/*";
const std::string kVegetableTray = "cailiao/cailiao1";
const std::string kChickenTray = "cailiao/cailiao2";
const std::string kSeasoningTray = "cailiao/cailiao3";

constexpr char kFryingSound[] = "QX/CF/galiji/jian.mp3";
constexpr char kSimmeringSound[] = "QX/CF/tudoushalan/zhu.mp3";
constexpr char kSimmeringClip[] = "ao_action";
constexpr char kBoilOverClip[] = "jian_action";

constexpr int kSkipPrice = 400;
/// The size of the curry in the wok after each ladle.
constexpr std::array kCurryLeft{0.915f, 0.818f, 0.539f};

/// A seasoning is held almost level, its mouth to the left.
Carry level(std::string picture = "") {
    return {.picture = std::move(picture), .tip = {-0.7f, 0.38f}};
}

}  // namespace

void GaLiJiRou3View::onRun() {
    loadStove("qx_csb/CF_galiji_3.csb");
    hideNodes({"chaoguo/!chaoguo", "cailiao/!cailiao1", "chanzi", "shaozi", "shaozi/#0", "chengpin",
               kPortions, "wenduji", "jindu", "mianban"});
    startAfter(kLaterScreenDelay, kSwitchOn);
}

void GaLiJiRou3View::decodeStep() {
    switch (getStep()) {
    case kSwitchOn:
        return awaitSwitchOn(kAskForOil);
    case kAskForOil:
        sound().playLoopEffect(kBurningSound);
        return awaitAddition({.item = kVegetableTray + "/you",
                              .carry = {.picture = kOilBottle.picture, .tip = {-0.7f, 0.67f}},
                              .next = kPourOil});
    case kPourOil:
        return playAddition(kVegetableTray + "/you", kPan, poured(), kAskForOnion);
    case kAskForOnion:
        // This sound lasts through the stirring and adding that follow and is stopped in simmer().
        sound().playLoopEffect(kFryingSound);
        showNodes({"reqi"});
        return awaitAddition({.item = kVegetableTray + "/yangcong", .empties = "#0", .next = kTipInOnion});
    case kTipInOnion:
        return playAddition(kVegetableTray + "/yangcong", kPan, tippedIn(), kAskForCarrot);
    case kAskForCarrot:
        return awaitAddition({.item = kVegetableTray + "/huluobo", .empties = "*", .next = kTipInCarrot});
    case kTipInCarrot:
        return playAddition(kVegetableTray + "/huluobo", kPan, tippedIn(), kStirVegetables);
    case kStirVegetables:
        // The tool is kept after this stir, as kStirChicken uses it again and spends it there.
        return await<Stir>({.tool = "chanzi",
                            .hint = Hint::kSlideIn,
                            .rawClip = clipFile("chao1"),
                            .brownedClip = clipFile("chaoshu1"),
                            .next = kBringChicken});

    case kBringChicken:
        // The still pictures are changed to match the browned vegetables of the stirring clip
        // before the next tray comes in.
        hideNodes({"chaoguo/yangcong", "chaoguo/huluobo"});
        showNodes({"chaoguo/yangcong_shu", "chaoguo/huluobo_shu"});
        return swapTrays(kVegetableTray, kChickenTray, then(kAskForChicken));
    case kAskForChicken:
        return awaitAddition({.item = kChickenTray + "/jirou", .empties = "#0", .next = kTipInChicken});
    case kTipInChicken:
        return playAddition(kChickenTray + "/jirou", kPan, tippedIn(), kStirChicken);
    case kStirChicken:
        return await<Stir>({.tool = "chanzi",
                            .rawClip = clipFile("chao2"),
                            .brownedClip = clipFile("chaoshu2"),
                            .spendsTool = true,
                            .next = kBringSeasonings});

    case kBringSeasonings:
        hideNodes({"chaoguo/jirou"});
        showNodes({"chaoguo/jirou_shu"});
        return swapTrays(kChickenTray, kSeasoningTray, then(kAskForSugar));
    case kAskForSugar:
        return awaitAddition({.item = kSeasoningTray + "/tang",
                              .carry = level("QX/CF/galiji/tang_1.png"),
                              .next = kSprinkleSugar});
    case kSprinkleSugar:
        return playAddition(kSeasoningTray + "/tang", kPan, sprinkled(), kAskForSoy);
    case kAskForSoy:
        return awaitAddition({.item = kSeasoningTray + "/jiangyou",
                              .carry = level("QX/CF/galiji/jiangyou_2.png"),
                              .next = kPourSoy});
    case kPourSoy:
        return playAddition(kSeasoningTray + "/jiangyou", kPan, poured(), kAskForWater);
    case kAskForWater:
        return awaitAddition({.item = kSeasoningTray + "/shui",
                              .carry = level("QX/CF/galiji/shui_2.png"),
                              .next = kPourWater});
    case kPourWater:
        return playAddition(kSeasoningTray + "/shui", kPan, poured(), kAskForCurry);
    case kAskForCurry:
        return await<Drag>({.item = kSeasoningTray + "/gali",
                            .target = kPan,
                            .carry = level(),
                            .hint = Hint::kHandAbove,
                            .guide = Guide::kPoint,
                            .spend = Drag::Spend::kNothing,
                            .empties = "#0",
                            .lands = "chaoguo/gali",
                            .clicks = true,
                            .pass = Pass::kOnLift,
                            .next = kLidOn});

    case kLidOn:
        return slideIn(node(kLid), {0, 300}, 0.3f, then(kSimmer));
    case kSimmer:
        return simmer();
    case kSimmered:
        return finishSimmering();
    case kSwitchOff:
        return awaitSwitchOff(kLidOff);
    case kLidOff:
        sound().stopLoopEffect(kSimmeringSound);
        return await<Tap>({.node = kLid, .next = kServe});
    case kServe:
        slideOut(node(kLid), kOffTop, 0.3f);
        // The ladling waits until the plate has replaced the tray. It has no step of its own, so
        // the step stays kServe until the last portion is out.
        return swapTrays(kSeasoningTray, "chengpin", then([this] { awaitLadle(); }));
    case kEnd:
        sound().stopLoopEffect(kBurningSound);
        return endRecipe();
    }
}

// The heat game leads to kSimmered by itself; overheating goes through addShiBai(), which offers a
// way to the same step.
void GaLiJiRou3View::simmer() {
    sound().stopLoopEffect(kFryingSound);
    sound().playLoopEffect(kSimmeringSound);
    playHeatGame({
        .halfway =
            [this] {
                hideNodes({kPan});
                startClip(clipFile("zhu1"), kSimmeringClip);
            },
        .onOverheat = [this] { addShiBai(); },
        .next = kSimmered,
    });
}

void GaLiJiRou3View::addShiBai() {
    clearEvent(true);
    sound().playEffect("QX/CF/galiji/zhaguo.mp3");
    startAfter(0.3f, [this] {
        // Hidden here as well, so that this does not depend on the halfway callback having run.
        hideNodes({kPan});
        Node& mess = startClip(clipFile("zhujianchu"), kBoilOverClip, false);
        // The offer comes 0.5 s into the clip, thus about 0.8 s after the sound.
        mess.run(wait(0.5f) >> call([this] { offerSkip(kSkipPrice, kSimmered); }));
    });
}

void GaLiJiRou3View::finishSimmering() {
    clearEvent(false);
    // Both names are stopped because either clip may be running: the simmering one from halfway
    // on, the other after a boil-over.
    stopClip(kBoilOverClip);
    stopClip(kSimmeringClip);
    // The order matters, as the pattern also covers the curry and the lid: hiding clears the
    // separate ingredients, then these two are shown again.
    hideNodes({"chaoguo/!chaoguo"});
    showNodes({kCurry, kLid});
    playClip({.file = clipFile("zhu2"), .inPlaceOf = kPan, .seconds = 0.67f, .next = kSwitchOff});
}

void GaLiJiRou3View::awaitLadle() {
    // canTake allows as many ladles as kCurryLeft has sizes, three, which keeps the index in
    // takeCurry() in range.
    await<Scoop>({
        .tool = "shaozi",
        .carry = {.picture = "QX/CF/galiji/tangshao_2.png", .tip = {-0.6f, 0.04f}},
        .carriedLoad = {{.picture = "QX/CF/galiji/tangshao_1.png", .at = {164, 105.5f}}},
        .from = kPan,
        .canTake = [this] { return scoopCount_ < std::ssize(kCurryLeft); },
        .take = [this](Node&) { return takeCurry(); },
        .to = "chengpin/panzi",
        .put = [this] { return serveCurry(); },
        .isDone = [this] { return !firstHidden(nodes(kPortions)); },
        .next = kEnd,
    });
}

Clip GaLiJiRou3View::takeCurry() {
    // The count rises within this line, so the size uses the old value and the clip the new one:
    // the first ladle shrinks the curry to 0.915 and plays `animation1`, the third shrinks it to
    // 0.539 and plays `animation3`.
    node(kCurry).setScale(kCurryLeft.at(scoopCount_++));
    return {.file = clipFile("lao_gali"),
            .timeline = "animation" + std::to_string(scoopCount_),
            .inPlaceOf = kPan,
            .seconds = 0.5f};
}

Clip GaLiJiRou3View::serveCurry() {
    // takeCurry() has already counted this load, so the first one, at a count of 1, fills child 0.
    // Without a load taken before, the index would be -1.
    Node& portion = node("chengpin/panzi/gali").childAt(scoopCount_ - 1);
    portion.setVisible(true);
    // The timeline goes by the portion's tag, not its index, so the tags in the layout must match
    // the names in the clip.
    return {.file = clipFile("fang_gali"),
            .timeline = "jiaozhi_" + std::to_string(portion.tag()),
            .inPlaceOf = "chengpin",
            .seconds = 0.5f};
}

}  // namespace tansyfold
