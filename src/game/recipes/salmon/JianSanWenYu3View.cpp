#include "game/recipes/salmon/JianSanWenYu3View.h"

#include "game/cooking/stove/Stir.h"
#include "game/recipes/salmon/TurnOver.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kFlames[] = "guo/luzao_kai";
constexpr char kHeatPanel[] = "mianban";
constexpr char kThermometer[] = "wenduji";
constexpr char kFriedPieces[] = "chaoguo/yupai_shu/*";
constexpr char kDish[] = "chengping";
const std::string kFishTray = "cailiao/cailiao1";
const std::string kSeasoningTray = "cailiao/cailiao2";

constexpr float kFryingHeat = 0.7f;

std::string clipFile(const std::string& deed) {
    return "qx_csb/CF_jianyu_3_" + deed + "_animate.csb";
}

}  // namespace

void JianSanWenYu3View::onRun() {
    loadUI("qx_csb/CF_jianyu_3.csb");
    hideNodes({kFlames, "jindu", kHeatPanel, "mianban/du/*", kThermometer, kDish, "chaoguo/!chaoguo",
               "cailiao/!cailiao1", "reqi"});
    node("reqi").setZ(kSteamZ);
    startAfter(kLaterScreenDelay, kAskForOil);
}

void JianSanWenYu3View::decodeStep() {
    switch (getStep()) {
    case kAskForOil:
        return awaitAddition(
            {.item = kFishTray + "/you", .carry = {.picture = "QX/CF/galiji/you_2.png"}, .next = kPourOil});
    case kPourOil:
        node("chaoguo/you").run(forever(scaleTo({0.95f, 1.37f}, 0.5f) >> scaleTo({0.98f, 1.31f}, 0.5f)));
        return addToPan(kFishTray, "you", {.loopSound = kPouringSound, .seconds = 1.1f, .next = kSwitchOn});
    case kSwitchOn:
        return awaitSwitch("guo/luzao", kAskForGarlic);
    case kAskForGarlic:
        showNodes({"reqi", kFlames});
        sound().playLoopEffect(kBurningSound);
        return awaitAddition({.item = kFishTray + "/suan", .empties = "*", .next = kTipInGarlic});
    case kTipInGarlic:
        return addToPan(kFishTray, "suan", {.sound = kPlopSound, .seconds = 1, .next = kStirGarlic});
    case kStirGarlic:
        return await<Stir>({.tool = kFishTray + "/chanzi",
                            .rawClip = clipFile("chaosuan1"),
                            .brownedClip = clipFile("chaosuan2"),
                            .barPops = false,
                            .next = kAskForFish});

    case kAskForFish:
        hideNodes({"chaoguo/suan"});
        showNodes({"chaoguo/suan_shu"});
        return awaitAddition({.item = kFishTray + "/yupai", .empties = "*", .next = kTipInFish});
    case kTipInFish:
        sound().playLoopEffect(kSizzlingSound);
        return addToPan(kFishTray, "yupai", {.sound = kPlopSound, .seconds = 1, .next = kBringHeatPanel});
    case kBringHeatPanel:
        return popIn(node(kHeatPanel), then(kTurnHeatUp));
    case kTurnHeatUp:
        return awaitHeat(HeatButtons::kFull, kFryFirstSide);
    case kFryFirstSide:
        popOut(node(kHeatPanel));
        showNodes({"chaoguo/yupai_shu"});
        hideNodes({kFriedPieces});
        return fry(3, kBringSeasonings);
    case kBringSeasonings:
        popOut(node(kThermometer));
        return swapTrays(kFishTray, kSeasoningTray, kTurnFish);
    case kTurnFish:
        return await<TurnOver>({.tongs = kSeasoningTray + "/jiazi",
                                .raw = "chaoguo/yupai/*",
                                .fried = kFriedPieces,
                                .next = kAskForWine});

    case kAskForWine:
        return awaitAddition({.item = kSeasoningTray + "/liaojiu",
                              .carry = {.picture = "QX/CF/jianyu/liaojiu_2.png"},
                              .next = kPourWine});
    case kPourWine:
        return addToPan(kSeasoningTray, "liaojiu",
                        {.loopSound = kPouringSound, .seconds = 1.1f, .next = kAskForPepper});
    case kAskForPepper:
        return awaitAddition({.item = kSeasoningTray + "/hujiao", .next = kSprinklePepper});
    case kSprinklePepper:
        return addToPan(kSeasoningTray, "hujiao",
                        {.loopSound = kSprinklingSound, .seconds = 1, .next = kAskForLemon});
    case kAskForLemon:
        return awaitAddition({.item = kSeasoningTray + "/ningmeng", .empties = "*", .next = kSqueezeLemon});
    case kSqueezeLemon:
        return addToPan(kSeasoningTray, "ningmeng",
                        {.sound = kPlopSound, .seconds = 0.67f, .next = kAskForSalt});
    case kAskForSalt:
        return awaitAddition({.item = kSeasoningTray + "/jiaoyan",
                              .carry = {.picture = "QX/CF/jianyu/yan_2.png"},
                              .next = kSprinkleSalt});
    case kSprinkleSalt:
        return addToPan(kSeasoningTray, "jiaoyan",
                        {.file = clipFile("yan"),
                         .loopSound = kSprinklingSound,
                         .seconds = 0.92f,
                         .next = kFrySecondSide});

    case kFrySecondSide:
        return fry(5, kSwitchOff);
    case kSwitchOff:
        popOut(node(kThermometer));
        return awaitSwitch(kFlames, kServe);
    case kServe:
        hideNodes({kFlames});
        serve();
        return startAfter(1.5f, kEnd);
    case kEnd:
        sound().stopLoopEffect(kBurningSound);
        sound().stopLoopEffect(kSizzlingSound);
        return endRecipe();
    }
}

void JianSanWenYu3View::addToPan(const std::string& tray, const std::string& food, Clip clip) {
    if (clip.file.empty()) clip.file = clipFile(food);
    clip.inPlaceOf = "chaoguo";
    clip.reveals = "chaoguo/" + food;
    clip.restores = tray + "/" + food;
    playClip(std::move(clip));
}

void JianSanWenYu3View::fry(float seconds, Next next) {
    popIn(node(kThermometer));
    warmUp(kFryingHeat, seconds, std::move(next));
}

void JianSanWenYu3View::serve() {
    for (Node* kitchen : nodes("!chengping")) slideOut(*kitchen, kOffLeft, 1);
    slideIn(node(kDish), kOffRight, 1);
    for (Node* piece : nodes("chengping/chengpin/*")) {
        const Vec2 place = piece->position();
        piece->setY(place.y + 100);
        piece->setOpacity(0);
        piece->run(wait(1) >> together(fadeIn(0.3f), moveTo(place, 0.3f)));
    }
}

}  // namespace tansyfold
