#include "game/recipes/hamburger/HanBao3View.h"

#include "game/cooking/stove/Scoop.h"
#include "game/cooking/stove/Stir.h"
#include "game/recipes/hamburger/FlipPatties.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kPan[] = "chaoguo";
constexpr char kFlames[] = "guo/luzao_kai";
constexpr char kOil[] = "cailiao/you";
constexpr char kPattyPlate[] = "cailiao/rou";
constexpr char kKetchup[] = "cailiao/fanqie";
constexpr char kFriedPatties[] = "chaoguo/roupai_shu";
constexpr char kBurger[] = "chengpin";
constexpr char kBun[] = "chengpin/chengpin";
constexpr char kStackedPatties[] = "chengpin/chengpin/roupai";
constexpr char kTopping[] = "chengpin/chengpin/jiang";

constexpr char kKnobSound[] = "QX/CF/huangyoutudou/kaiguan.mp3";
constexpr char kFryingClip[] = "jian_animate";
constexpr float kFryingSeconds = 3;
constexpr float kFryingHeat = 0.7f;

std::string clipFile(const std::string& deed) {
    return "qx_csb/CF_hanbao_3_" + deed + "_animate.csb";
}

}  // namespace

void HanBao3View::onRun() {
    loadUI("qx_csb/CF_hanbao_3.csb");
    hideNodes({kFlames, "chaoguo/!chaoguo", "wenduji", "mianban", "mianban/du/*", kBurger, kTopping,
               kStackedPatties, kKetchup, "reqi"});
    node("reqi").setZ(kSteamZ);
    startAfter(kLaterScreenDelay, kAskForOil);
}

void HanBao3View::decodeStep() {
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
        return awaitSwitch("guo/luzao", kAskForPatties, kKnobSound);
    case kAskForPatties:
        sound().playLoopEffect(kSizzlingSound);
        showNodes({"reqi", kFlames});
        return awaitAddition({.item = kPattyPlate, .empties = "*", .next = kSlideInPatties});
    case kSlideInPatties:
        return playClip({.file = clipFile("hanbaopai"),
                         .inPlaceOf = kPan,
                         .reveals = "chaoguo/roupai",
                         .restores = kPattyPlate,
                         .sound = kPlopSound,
                         .seconds = 0.92f,
                         .next = kShowHeatPanel});

    case kShowHeatPanel:
        return popIn(node("mianban"), then(kTurnHeatUp));
    case kTurnHeatUp:
        return awaitHeat(HeatButtons::kFull, kFryFirstSide);
    case kFryFirstSide:
        popOut(node("mianban"));
        return fry("jian1", kFlip);
    case kFlip:
        arm<FlipPatties>(kFrySecondSide);
        return;
    case kFrySecondSide:
        return fry("jian2", kTurnHeatDown);
    case kTurnHeatDown:
        return popIn(node("mianban"), then([this] { awaitHeat(HeatButtons::kOff, kSwitchOff); }));
    case kSwitchOff:
        popOut(node("mianban"));
        return awaitSwitch(kFlames, kStack, kKnobSound);

    case kStack:
        sound().stopLoopEffect(kSizzlingSound);
        hideNodes({kFlames});
        return swapTrays(kPattyPlate, kBurger, [this] { awaitSpatula(); });
    case kAskForKetchup:
        return bringKetchup();
    case kSqueezeKetchup:
        return playClip({.file = clipFile("fanqie"),
                         .inPlaceOf = kBurger,
                         .reveals = kTopping,
                         .restores = kKetchup,
                         .sound = "QX/CF/hanbaopai/jijiang.mp3",
                         .seconds = 1.42f,
                         .next = kEnd});
    case kEnd:
        return endRecipe();
    }
}

void HanBao3View::fry(const std::string& side, Next next) {
    popIn(node("wenduji"));
    hideNodes({kPan});
    startClip(clipFile(side), kFryingClip);
    warmUp(kFryingHeat, kFryingSeconds, [this, next = std::move(next)] {
        stopClip(kFryingClip);
        showNodes({kPan});
        popOut(node("wenduji"));
        proceed(next);
    });
}

void HanBao3View::awaitSpatula() {
    await<Scoop>({
        .tool = "cailiao/muchan",
        .carry = kSpatula,
        .hint = Hint::kHandAbove,
        .load = "",
        .carriedLoad = {{.picture = "QX/CF/hanbaopai/chengpin_5.png", .at = {125.2f, 62.7f}, .scale = 0.69f}},
        .from = "chao",
        .reach = 100,
        .fromGuide = kPan,
        .canTake = [this] { return firstShown(nodes(kFriedPatties)) != nullptr; },
        .take = [this](Node&) { return liftPatty(); },
        .to = kBun,
        .put = [this] { return stackPatty(); },
        .spill = [this] { setAllVisible(tagged(nodes(kFriedPatties), liftedTag_), true); },
        .isDone = [this] { return !firstHidden(nodes(kStackedPatties)); },
        .next = kAskForKetchup,
    });
}

Clip HanBao3View::liftPatty() {
    Node& patty = *firstShown(nodes(kFriedPatties));
    patty.setVisible(false);
    liftedTag_ = patty.tag();
    return {.file = clipFile("lao" + std::to_string(liftedTag_)), .inPlaceOf = kPan, .seconds = 0.5f};
}

Clip HanBao3View::stackPatty() {
    setAllVisible(tagged(nodes(kStackedPatties), liftedTag_), true);
    return {.file = clipFile("fang" + std::to_string(liftedTag_)),
            .inPlaceOf = kBurger,
            .seconds = liftedTag_ == 1 ? 0.5f : 0.75f};
}

void HanBao3View::bringKetchup() {
    sound().playAddTool();
    slideIn(node(kKetchup), kOffRight, 1, then([this] {
                awaitAddition(
                    {.item = kKetchup,
                     .pan = kBun,
                     .carry = {.picture = "QX/CF/hanbaopai/fanqiejiang_2.png", .scale = 1, .angle = -70},
                     .next = kSqueezeKetchup});
            }));
}

}  // namespace tansyfold
