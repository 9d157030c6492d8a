/*
 * Runs the stove work of the steak recipe in two halves, first the pot and then the wok, with
 * decodeStep choosing the half by step number. Most additions take a pair of steps: one waits for
 * the player to bring the item, the next plays its clip and moves on. Clips often stand in for
 * scene nodes, so the code hides nodes before a clip and shows their cooked counterparts after it.
 * Two looping sounds, the burner's and the wok's, are started in one step and stopped in a much
 * later one.
 */
#include "game/recipes/steak/NiuPai2View.h"

#include "game/cooking/stove/Scoop.h"
#include "game/cooking/stove/Stir.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kPotGroup[] = "guo";
constexpr char kPot[] = "guo/guo";
constexpr char kBoiledCarrot[] = "guo/huluobo_shu";
const std::string kVegetableTray = "cailiao/cailiao1";
const std::string kLadleTray = "cailiao/cailiao2";
const std::string kOnionTray = "cailiao/cailiao3";
const std::string kSeasoningTray = "cailiao/cailiao4";
// Must stay below kLadleTray, from which it is built: strings at this level are initialised in the
// order of their definitions.
const std::string kPlate = kLadleTray + "/panzi";

constexpr char kRawClip[] = "zhu_action1";
constexpr char kBoiledClip[] = "zhu_action2";
constexpr char kFloret[] = "QX/CF/niupai/chengpin_4.png";

constexpr float kLadleSeconds = 0.58f;
constexpr float kSimmerSeconds = 5.34f;

}  // namespace

void NiuPai2View::onRun() {
    loadStove("qx_csb/CF_niupai_2.csb");
    // Of the four trays only the first stays in view; the later ones come in through swapTrays.
    // The contents of the plate stay hidden until plateVegetables reveals them.
    hideNodes({"wenduji", "jindu", "mianban", "guo/!guo", kPan, "chaoguo/!chaoguo", "cailiao/!cailiao1",
               kLadleTray + "/shao/*", kPlate + "/*"});
    startAfter(kLaterScreenDelay, kAskForWater);
}

void NiuPai2View::decodeStep() {
    // The split rests on the numbers: the pot steps are 285 to 295 and the wok steps 296 to 317.
    // Within a half the numbers need not follow the play: kLightPot is 291 but comes before
    // kAskForCarrot, 287. A new pot step needs a number below 296 to be decoded here.
    getStep() < kBringWok ? decodePotStep() : decodeWokStep();
}

void NiuPai2View::decodePotStep() {
    switch (getStep()) {
    case kAskForWater:
        return awaitAddition({.item = kVegetableTray + "/shui", .pan = kPot, .next = kPourWater});
    case kPourWater:
        return playAddition(
            kVegetableTray + "/shui", kPotGroup,
            {.file = "qx_csb/CF_galiji_2_daoshui_animate.csb", .loopSound = kPouringSound, .seconds = 1.25f},
            kLightPot);
    case kLightPot:
        return awaitSwitchOn(kAskForCarrot);
    case kAskForCarrot:
        // This loop runs on through the boiling and the switching off, until kBringLadle stops it.
        sound().playLoopEffect(kBurningSound);
        showNodes({"reqi"});
        return awaitAddition(
            {.item = kVegetableTray + "/huluobo", .pan = kPot, .empties = "#0", .next = kTipInCarrot});
    case kTipInCarrot:
        return playAddition(kVegetableTray + "/huluobo", kPotGroup, tippedIn(0.84f), kAskForBroccoli);
    case kAskForBroccoli:
        return awaitAddition(
            {.item = kVegetableTray + "/xilanhua", .pan = kPot, .empties = "#0", .next = kTipInBroccoli});
    case kTipInBroccoli:
        return playAddition(kVegetableTray + "/xilanhua", kPotGroup, tippedIn(0.84f), kBoil);
    case kBoil:
        return boil();
    case kPutOutPot:
        // boil hid the whole pot group while clips played in its place. Here the clip gives way to
        // the real pot again, with the boiled vegetables shown where the raw ones were.
        stopClip(kBoiledClip);
        hideNodes({"guo/huluobo", "guo/xilanhua"});
        showNodes({kPotGroup, kBoiledCarrot, "guo/xilanhua_shu1", "guo/xilanhua_shu2"});
        return awaitSwitchOff(kBringLadle);
    case kBringLadle:
        sound().stopLoopEffect(kBurningSound);
        return swapTrays(kVegetableTray, kLadleTray, then(kLadleOut));
    case kLadleOut:
        return awaitLadle();
    }
}

void NiuPai2View::boil() {
    hideNodes({kPotGroup});
    startClip(clipFile("zhu1"), kRawClip);
    // The change at halfway puts the boiling under the name kBoiledClip, and kPutOutPot stops it
    // by that name, so the two must agree.
    playHeatGame({
        .gain = 0.005f,
        .low = 0.51f,
        .high = 0.85f,
        .halfway = [this] { changeClip(kRawClip, clipFile("zhu2"), clipFile("zhu3"), kBoiledClip); },
        .next = kPutOutPot,
    });
}

void NiuPai2View::awaitLadle() {
    // The boiled carrot stands for the whole load. While it is visible the ladle can take;
    // takeVegetables hides it together with the broccoli, so one scoop empties the pot, canTake
    // turns false and isDone turns true.
    await<Scoop>({
        .tool = kLadleTray + "/shao",
        .carry = {.picture = "QX/CF/tudoushalan/zhu/loushao_4.png", .tip = {-0.55f, -0.08f}},
        .hint = Hint::kHandAbove,
        .load = "*",
        .carriedLoad = {{.picture = kFloret, .at = {88, 44.8f}, .scale = 0.52f},
                        {.picture = "QX/CF/niupai/cailiaowan_2.png", .at = {102.8f, 57.4f}, .scale = 0.89f},
                        {.picture = kFloret, .at = {36.5f, 13.6f}, .scale = 0.52f, .rotation = -9.4f}},
        .from = kPot,
        .canTake = [this] { return node(kBoiledCarrot).visible(); },
        .take = [this](Node&) { return takeVegetables(); },
        .to = kPlate,
        .put = [this] { return plateVegetables(); },
        .vanishes = true,
        .isDone = [this] { return !node(kBoiledCarrot).visible(); },
        .spendsTool = false,
        .next = kBringWok,
    });
}

Clip NiuPai2View::takeVegetables() {
    // The pot group is hidden along with the food because the clip shows the pot while the ladle
    // is at work.
    hideNodes({kPotGroup, kBoiledCarrot, "guo/xilanhua_shu1", "guo/xilanhua_shu2"});
    // A quick hand has served them before the clip is over, and then the pot has gone for good.
    return {.file = clipFile("laochu"), .seconds = kLadleSeconds, .next = [this] {
                // At kLadleOut, 295, the emptied pot comes back; at kBringWok, 296, the test is
                // false and the pot stays hidden as that step left it.
                node(kPotGroup).setVisible(getStep() == kLadleOut);
            }};
}

Clip NiuPai2View::plateVegetables() {
    return {.file = clipFile("zhuangpan"),
            .ridesOn = kLadleTray,
            .inPlaceOf = kPlate,
            .reveals = kPlate + "/*",
            .seconds = kLadleSeconds};
}

void NiuPai2View::decodeWokStep() {
    switch (getStep()) {
    case kBringWok:
        // The pot may already be hidden here if the ladle's clip is still playing; hiding it again
        // does no harm.
        hideNodes({kPotGroup, "reqi"});
        // This clip names no next step. It brings in the wok while the trays change, and the tray
        // swap alone leads on to kLightWok.
        playClip({.file = clipFile("guotihuan"), .inPlaceOf = kPan, .seconds = 1});
        return swapTrays(kLadleTray, kOnionTray, then(kLightWok));
    case kLightWok:
        return awaitSwitchOn(kAskForOil);
    case kAskForOil:
        return awaitAddition({.item = kOnionTray + "/you", .next = kPourOil});
    case kPourOil:
        return addToWok(kOnionTray, "you", poured(1.09f), kAskForOnion);
    case kAskForOnion:
        showNodes({"reqi"});
        // The sizzling lasts through the stirring, the seasonings and the simmering, and is
        // stopped in kEnd.
        sound().playLoopEffect(kSizzlingSound);
        return awaitAddition({.item = kOnionTray + "/yangcong", .empties = "#0", .next = kTipInOnion});
    case kTipInOnion:
        return addToWok(kOnionTray, "yangcong", tippedIn(), kStirOnion);
    case kStirOnion:
        return await<Stir>({.tool = kOnionTray + "/chanzi",
                            .rawClip = wokClip("chao1"),
                            .brownedClip = wokClip("chao2"),
                            .next = kBringSeasonings});

    case kBringSeasonings:
        // The raw onion is exchanged for the cooked one before the seasonings arrive, so their
        // clips play over a pan that already holds browned onion.
        hideNodes({"chaoguo/yangcong"});
        showNodes({"chaoguo/yangcong_shu"});
        return swapTrays(kOnionTray, kSeasoningTray, then(kAskForPepper));
    case kAskForPepper:
        return awaitSeasoning("hujiao", kSprinklePepper);
    case kSprinklePepper:
        return addToWok(kSeasoningTray, "hujiao", sprinkled(), kAskForSugar);
    case kAskForSugar:
        return awaitSeasoning("tang", kSprinkleSugar);
    case kSprinkleSugar:
        return addToWok(kSeasoningTray, "tang", sprinkled(0.91f), kAskForWine);
    case kAskForWine:
        return awaitSeasoning("liaojiu", kPourWine);
    case kPourWine:
        return addToWok(kSeasoningTray, "liaojiu", poured(), kAskForSoy);
    case kAskForSoy:
        return awaitSeasoning("jiangyou", kPourSoy);
    case kPourSoy:
        return addToWok(kSeasoningTray, "jiangyou", poured(), kAskForSauceWater);
    case kAskForSauceWater:
        return awaitSeasoning("shui", kPourSauceWater);
    case kPourSauceWater:
        return addToWok(kSeasoningTray, "shui", poured(), kLidOn);

    case kLidOn:
        sound().playAddTool();
        dropIn(node("chaoguo/gaizi"));
        // simmer hides the lid as soon as it starts, so this half second is what lets the player
        // see it put on.
        return startAfter(0.5f, kSimmer);
    case kSimmer:
        return simmer();
    case kPutOutWok:
        popOut(node("jindu"));
        return awaitSwitchOff(kEnd);
    case kEnd:
        sound().stopLoopEffect(kSizzlingSound);
        return endScreen();
    }
}

void NiuPai2View::awaitSeasoning(const std::string& seasoning, Next next) {
    // Only the name of the seasoning varies: "tang" waits for the node "cailiao/cailiao4/tang".
    awaitAddition({.item = kSeasoningTray + "/" + seasoning,
                   .carry = {.tip = {-0.58f, -0.01f}},
                   .next = std::move(next)});
}

void NiuPai2View::addToWok(const std::string& tray, const std::string& food, Clip manner, Next next) {
    // The caller's manner brings everything but the file, which is set here. The food's name
    // serves twice: "tang" is both the node on the tray and, through wokClip, the clip "2_tang". A
    // new ingredient therefore needs a node and a clip of the same name.
    manner.file = wokClip(food);
    playAddition(tray + "/" + food, kPan, std::move(manner), std::move(next));
}

void NiuPai2View::simmer() {
    // The bar and the clip share kSimmerSeconds, so the bar is full when the sauce is done. The
    // bar stays up until kPutOutWok removes it.
    fillBar(kSimmerSeconds);

    // The clip ends with the lid lifted off the finished sauce.
    hideNodes({"chaoguo/gaizi"});
    // This clip, not the bar, carries the step on to kPutOutWok.
    playClip({.file = wokClip("zhujiang"),
              .inPlaceOf = kPan,
              .reveals = "chaoguo/wancheng",
              .seconds = kSimmerSeconds,
              .next = kPutOutWok});
}

}  // namespace tansyfold
