/*
 * Walks the boiling of the chicken through a chain of steps: a step either waits for the player or
 * plays a clip, and names the step to follow. Clips take the place of the pot group while they
 * run, so the nodes beneath are prepared to match what is seen when the group returns. The boil
 * leaves its clip and sound running through the switch-off, and the ladling step ends both.
 */
#include "game/recipes/curry_chicken/GaLiJiRou2View.h"

#include "game/cooking/stove/Scoop.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kPotGroup[] = "guo";
constexpr char kPot[] = "guo/guo";
constexpr char kRawChicken[] = "guo/jirou";
constexpr char kBoiledChicken[] = "guo/jirou_shu";
constexpr char kPlatedChicken[] = "panzi/#0";
constexpr char kRawClip[] = "jirou_zhu_action1";
constexpr char kBoiledClip[] = "jirou_zhu_action2";

}  // namespace

void GaLiJiRou2View::onRun() {
    loadStove("qx_csb/CF_galiji_2.csb", {.offAtSwitchOnly = true});
    hideNodes({"guo/shui", "guo/shui_kai", kRawChicken, "cailiao/*", "shao", "shao/#0", "panzi",
               kPlatedChicken, "wenduji", "jindu", "mianban"});
    // Left visible but clear, unlike the nodes above, because boil() changes only its opacity;
    // were it hidden, it would still be missing when the pot group is shown again.
    node(kBoiledChicken).setOpacity(0);
    startAfter(kLaterScreenDelay, kAskForWater);
}

void GaLiJiRou2View::decodeStep() {
    switch (getStep()) {
    case kAskForWater:
        return awaitAddition(
            {.item = "cailiao/shui", .pan = kPot, .hint = Hint::kSlideIn, .next = kPourWater});
    case kPourWater:
        return playClip({.file = clipFile("daoshui"),
                         .inPlaceOf = kPotGroup,
                         .reveals = "guo/shui",
                         .loopSound = kPouringSound,
                         .seconds = 1.25f,
                         .next = kAskForChicken});
    case kAskForChicken:
        return awaitAddition(
            {.item = "cailiao/jirou", .pan = kPot, .hint = Hint::kSlideIn, .next = kTipInChicken});
    case kTipInChicken:
        return playClip({.file = clipFile("daojirou"),
                         .inPlaceOf = kPotGroup,
                         .reveals = kRawChicken,
                         .sound = kPlopSound,
                         .seconds = 0.84f,
                         .next = kSwitchOn});
    case kSwitchOn:
        sound().playAddTool();
        dropIn(node("panzi"), 50);
        return awaitSwitchOn(kBoil);
    case kBoil:
        return boil();
    case kSwitchOff:
        return awaitSwitchOff(kLadleOut);
    case kLadleOut:
        return ladleOut();
    case kEnd:
        return endScreen();
    }
}

void GaLiJiRou2View::boil() {
    showNodes({"reqi"});
    sound().playLoopEffect(kBurningSound);
    // The clip stands in for the pot group, so the fading below happens out of sight and shows
    // once ladleOut() brings the group back.
    hideNodes({kPotGroup});
    startClip(clipFile("zhu_jirousheng"), kRawClip);
    playHeatGame({
        .onProgress =
            [this](float progress) {
                // The two opacities add up to kOpaque: at a progress of 0.25 the raw chicken keeps
                // three quarters of it and the boiled has one quarter.
                const float boiled = kOpaque * progress;
                node(kRawChicken).setOpacity(static_cast<int>(kOpaque - boiled));
                node(kBoiledChicken).setOpacity(static_cast<int>(boiled));
            },
        .halfway =
            [this] {
                // From here the running clip goes by kBoiledClip, the name that ladleOut() stops.
                changeClip(kRawClip, clipFile("zhu_jiroubianhua"), clipFile("zhu_jiroushu"), kBoiledClip);
            },
        .next = kSwitchOff,
    });
}

void GaLiJiRou2View::ladleOut() {
    stopClip(kBoiledClip);
    showNodes({kPotGroup});
    sound().stopLoopEffect(kBurningSound);
    // One load is enough: the gesture ends as soon as the plated chicken, hidden until then,
    // becomes visible.
    await<Scoop>({
        .tool = "shao",
        .carry = {.picture = "QX/CF/tudoushalan/zhu/loushao_4.png", .scale = 1, .tip = {-0.55f, -0.08f}},
        .carriedLoad = {{.picture = ui("shao").childAt<Sprite>(0).pictureFile(), .at = {92.9f, 59.9f}}},
        .from = kBoiledChicken,
        .fromGuide = kPot,
        .take = [this](Node&) { return takeChicken(); },
        .to = "panzi",
        .put = [this] { return plateChicken(); },
        .vanishes = true,
        .isDone = [this] { return node(kPlatedChicken).visible(); },
        .next = kEnd,
    });
}

Clip GaLiJiRou2View::takeChicken() {
    // Hidden while the clip covers the group, so the pot comes back without its chicken.
    hideNodes({kBoiledChicken});
    return {.file = clipFile("laochu_jirou"), .inPlaceOf = kPotGroup, .seconds = 0.67f};
}

Clip GaLiJiRou2View::plateChicken() {
    // Shown but clear: it counts as served at once, while the clip still draws it falling.
    node(kPlatedChicken).setOpacity(0);
    return {.file = clipFile("fang_jirou"),
            .reveals = kPlatedChicken,
            .restores = kPlatedChicken,
            .seconds = 0.67f};
}

}  // namespace tansyfold
