#include "game/recipes/steak/NiuPai3View.h"

#include "game/cooking/gestures/Drag.h"
#include "game/cooking/stove/Scoop.h"
#include "game/cooking/stove/Stir.h"
#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {
namespace {

constexpr char kPan[] = "chaoguo";
constexpr char kFriedSteak[] = "chaoguo/niupai_shu";
constexpr char kFlames[] = "luzao/luzao_kai";
constexpr char kOil[] = "cailiao/you";
constexpr char kRawSteakPlate[] = "cailiao/niupai";
constexpr char kSpatulaAtRest[] = "cailiao/muchan";
constexpr char kSauce[] = "cailiao/jiang";
constexpr char kDish[] = "chengpin";
constexpr char kPlate[] = "chengpin/chengpin";
constexpr char kServedSteak[] = "chengpin/chengpin/niupai";

constexpr char kFirstSide[] = "jian1_animate";
constexpr char kSecondSide[] = "jian2_animate";

constexpr float kFryingHeat = 0.7f;
constexpr float kFryingSeconds = 3;
constexpr float kSlideSeconds = 1;

std::string clipFile(const std::string& clip) {
    return "qx_csb/CF_niupai_3_" + clip + ".csb";
}

}  // namespace

void NiuPai3View::onRun() {
    loadUI("qx_csb/CF_niupai_3.csb");
    hideNodes({kFlames, "reqi", "wenduji", "jindu", "mianban", "mianban/du/*", "chaoguo/!chaoguo", kDish,
               "chengpin/chengpin/*", kSauce});
    node("reqi").setZ(kSteamZ);
    startAfter(kLaterScreenDelay, kAskForOil);
}

void NiuPai3View::decodeStep() {
    switch (getStep()) {
    case kAskForOil:
        return awaitAddition(
            {.item = kOil, .carry = {.picture = "QX/CF/galiji/you_2.png"}, .next = kPourOil});
    case kPourOil:
        return playClip({.file = clipFile("you_animate"),
                         .inPlaceOf = kPan,
                         .reveals = "chaoguo/you",
                         .restores = kOil,
                         .loopSound = kPouringSound,
                         .seconds = 1.1f,
                         .next = kSwitchOn});
    case kSwitchOn:
        return awaitSwitch("luzao/luzao", kAskForSteak);
    case kAskForSteak:
        showNodes({"reqi", kFlames});
        sound().playLoopEffect(kSizzlingSound);
        return awaitAddition({.item = kRawSteakPlate, .empties = "#0", .next = kLaySteakIn});
    case kLaySteakIn:
        return playClip({.file = clipFile("niupai_animate"),
                         .inPlaceOf = kPan,
                         .reveals = "chaoguo/niupai",
                         .restores = kRawSteakPlate,
                         .sound = kPlopSound,
                         .seconds = 0.67f,
                         .next = kBringHeatPanel});

    case kBringHeatPanel:
        node("wenduji/tiao").setScaleY(0);
        popIn(node("wenduji"));
        return popIn(node("mianban"), then(kTurnHeatUp));
    case kTurnHeatUp:
        return awaitHeat(HeatButtons::kFull, kFryFirstSide);
    case kFryFirstSide:
        hideNodes({kPan, "chaoguo/niupai"});
        showNodes({kFriedSteak});
        return fry(kFirstSide, kAskForFlip);
    case kAskForFlip:
        popOut(node("wenduji"));
        return await<Drag>({.item = kSpatulaAtRest,
                            .target = kFlames,
                            .carry = kSpatula,
                            .hint = Hint::kHandAbove,
                            .spend = Drag::Spend::kNothing,
                            .next = kFlip});
    case kFlip:
        stopClip(kFirstSide);
        return playClip({.file = clipFile("fanmian_animate"),
                         .sound = kPlopSound,
                         .seconds = 1.1f,
                         .next = kFrySecondSide});
    case kFrySecondSide:
        popIn(node("wenduji"));
        return fry(kSecondSide, kTurnHeatDown);
    case kTurnHeatDown:
        stopClip(kSecondSide);
        showNodes({kPan});
        popOut(node("wenduji"));
        return awaitHeat(HeatButtons::kOff, kSwitchOff);
    case kSwitchOff:
        popOut(node("mianban"));
        return awaitSwitch(kFlames, kServe);

    case kServe:
        sound().stopLoopEffect(kSizzlingSound);
        hideNodes({kFlames});
        bringPlate();
        return awaitSpatula();
    case kAskForSauce:
        return await<Drag>({.item = kSauce, .target = kPlate, .hint = Hint::kSlideIn, .next = kPourSauce});
    case kPourSauce:
        return playClip({.file = clipFile("jiangjiao_animate"),
                         .inPlaceOf = kDish,
                         .reveals = "chengpin/chengpin/*",
                         .loopSound = kPouringSound,
                         .seconds = 1.42f,
                         .next = kEnd});
    case kEnd:
        return endRecipe();
    }
}

void NiuPai3View::fry(const std::string& side, Next next) {
    startClip(clipFile(side), side);
    warmUp(kFryingHeat, kFryingSeconds, std::move(next));
}

void NiuPai3View::bringPlate() {
    sound().playAddTool();
    nudge({&node(kOil), &node("cailiao/yingzi"), &node(kRawSteakPlate)}, kOffRight, kSlideSeconds);
    startAfter(kSlideSeconds, [] { sound().playAddTool(); });

    // The spatula can be taken, and even used, before the plate has come to rest.
    const Action pointAtSpatula = call([this] {
        if (getStep() == kServe && !isDragging()) HeadManager::addToolHead(node(kSpatulaAtRest));
    });
    slideIn(node(kDish), kOffRight, kSlideSeconds, pointAtSpatula, kSlideSeconds);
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
                steak.setVisible(false);
                return std::nullopt;
            },
        .to = kPlate,
        .put =
            [] {
                return Clip{.file = clipFile("zhuang_animate"),
                            .inPlaceOf = kDish,
                            .reveals = kServedSteak,
                            .seconds = 0.5f};
            },
        .vanishes = true,
        .spill = [this] { showNodes({kFriedSteak}); },
        .isDone = [this] { return node(kServedSteak).visible(); },
        .next = kAskForSauce,
    });
}

}  // namespace tansyfold
