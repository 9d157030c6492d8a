/*
 * Fries two patties and stacks them on the bun, as a chain of numbered steps in which each gesture
 * or clip is given its successor. Turning and stacking are repeated inside single steps: the Flip
 * and Scoop gestures call back into this class for the clip of one patty at a time. A patty is
 * recognised by its node tag, which is the same number in the pan, on the bun and in the clip
 * names. Which patties are still to be moved is read from the visibility of their nodes. The
 * sizzling runs across many steps, from kAskForPatties until kStack stops it.
 */
#include "game/recipes/hamburger/HanBao3View.h"

#include "game/cooking/stove/Flip.h"
#include "game/cooking/stove/Scoop.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kOil[] = "cailiao/you";
constexpr char kPattyPlate[] = "cailiao/rou";
constexpr char kSpatulaAtRest[] = "cailiao/muchan";
constexpr char kKetchup[] = "cailiao/fanqie";
constexpr char kFriedPatties[] = "chaoguo/roupai_shu";
constexpr char kBurger[] = "chengpin";
constexpr char kBun[] = "chengpin/chengpin";
constexpr char kStackedPatties[] = "chengpin/chengpin/roupai";
constexpr char kTopping[] = "chengpin/chengpin/jiang";

/// A patty that is still in the air when the step passes lands in front of the next step's clip.
constexpr int kFlipZ = 1;

}  // namespace

void HanBao3View::onRun() {
    loadStove("qx_csb/CF_hanbao_3.csb", {.node = "guo", .sound = kKnobSound});
    // The stacked patties have to start hidden, because a hidden one is what tells awaitSpatula()
    // that there is still work to do.
    hideNodes({"chaoguo/!chaoguo", "wenduji", "mianban", "mianban/du/*", kBurger, kTopping, kStackedPatties,
               kKetchup});
    startAfter(kLaterScreenDelay, kAskForOil);
}

void HanBao3View::decodeStep() {
    switch (getStep()) {
    case kAskForOil:
        return awaitAddition({.item = kOil, .carry = kOilBottle, .next = kPourOil});
    case kPourOil:
        return playAddition(kOil, kPan, poured(), kSwitchOn);
    case kSwitchOn:
        return awaitSwitchOn(kAskForPatties);
    case kAskForPatties:
        sound().playLoopEffect(kSizzlingSound);
        showNodes({"reqi"});
        return awaitAddition({.item = kPattyPlate, .empties = "*", .next = kSlideInPatties});
    case kSlideInPatties:
        // Reveals the raw patties, the same nodes that kFlip later turns.
        return playAddition(kPattyPlate, kPan,
                            {.file = clipFile("hanbaopai"),
                             .reveals = "chaoguo/roupai",
                             .sound = kPlopSound,
                             .seconds = 0.92f},
                            kShowHeatPanel);

    case kShowHeatPanel:
        return popIn(node("mianban"), then(kTurnHeatUp));
    case kTurnHeatUp:
        return awaitHeat(HeatButtons::kFull, kFryFirstSide);
    case kFryFirstSide:
        // The heat panel is put away by the step after the one that waits for its button.
        // kSwitchOff does the same for the second use of the panel.
        popOut(node("mianban"));
        return frySide("jian1", kFlip);
    case kFlip:
        showNodes({"chaoguo/roupai/seared"});
        return await<Flip>({.tool = kSpatulaAtRest,
                            .carry = kSpatula,
                            .raw = "chaoguo/roupai",
                            .inOrder = true,
                            .turn = [this](Node& patty) { return turnPatty(patty.tag()); },
                            .next = kFrySecondSide});
    case kFrySecondSide:
        return frySide("jian2", kTurnHeatDown);
    case kTurnHeatDown:
        // The hand can only find its button once the panel has its full size.
        return popIn(node("mianban"), then([this] { awaitHeat(HeatButtons::kOff, kSwitchOff); }));
    case kSwitchOff:
        popOut(node("mianban"));
        return awaitSwitchOff(kStack);

    case kStack:
        sound().stopLoopEffect(kSizzlingSound);
        // The hand is put on the spatula by the action handed over here, which is why the gesture
        // set up right after it has no hint of its own.
        swapTrays(kPattyPlate, kBurger, pointAtTool(kSpatulaAtRest));
        return awaitSpatula();
    case kAskForKetchup:
        return bringKetchup();
    case kSqueezeKetchup:
        hideNodes({"chengpin/top"});
        return playAddition(kKetchup, kBurger,
                            {.reveals = kTopping, .sound = "QX/CF/hanbaopai/jijiang.mp3", .seconds = 1.42f},
                            kEnd);
    case kEnd:
        // This is the last screen of the hamburger, so it ends the recipe and not just the screen.
        return endRecipe();
    }
}

// Gives Flip the clip for one patty, so tag 2 plays "fan2" in place of the pan. The fried patty
// with that tag is made visible here, and this is what liftPatty() later looks for.
Clip HanBao3View::turnPatty(int tag) {
    setAllVisible(tagged(nodes(kFriedPatties), tag), true);
    sound().playTimeEffect(kStirringSound, kWorkSoundPause);
    return {.file = clipFile("fan" + std::to_string(tag)), .inPlaceOf = kPan, .seconds = 0.92f, .z = kFlipZ};
}

void HanBao3View::awaitSpatula() {
    // One round hides a fried patty, remembers its tag and shows the stacked patty with the same
    // tag; a spill shows the fried one in the pan again. After the first round one stacked patty
    // is still hidden, so the gesture goes on. After the second none is, and the ketchup follows.
    await<Scoop>({
        .tool = kSpatulaAtRest,
        .carry = kSpatula,
        .hint = Hint::kNone,
        .load = "",
        .carriedLoad = {{.picture = "QX/CF/hanbaopai/chengpin_5.png", .at = {125.2f, 62.7f}, .scale = 0.69f}},
        .from = kPanArea,
        .reach = kSpatulaReach,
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
    // Relies on canTake having found a visible patty just before, since firstShown() gives null
    // when there is none.
    Node& patty = *firstShown(nodes(kFriedPatties));
    patty.setVisible(false);
    // The tag has to be stored before the patty moves on: stackPatty() and the spill both use it
    // to find the right nodes.
    liftedTag_ = patty.tag();
    return {.file = clipFile("lao" + std::to_string(liftedTag_)), .inPlaceOf = kPan, .seconds = 0.5f};
}

Clip HanBao3View::stackPatty() {
    setAllVisible(tagged(nodes(kStackedPatties), liftedTag_), true);
    // The length depends on which patty it is, not on the order of stacking: tag 1 gets 0.5
    // seconds, any other tag 0.75.
    return {.file = clipFile("fang" + std::to_string(liftedTag_)),
            .inPlaceOf = kBurger,
            .seconds = liftedTag_ == 1 ? 0.5f : 0.75f};
}

void HanBao3View::bringKetchup() {
    sound().playAddTool();
    Node& ketchup = node(kKetchup);
    // Any value above zero marks the bottle as unused for the check on arrival, which then makes
    // it fully opaque.
    ketchup.setOpacity(kOpaque - 1);
    // A bottle that has been squeezed already stays transparent while the clip draws it.
    const Action arrive = call([&ketchup] {
        if (ketchup.opacity() > 0) ketchup.setOpacity(kOpaque);
    });
    // The bottle is restored first and pointed at second, so the hand comes only when the slide is
    // over. The slide's action keeps a reference to the node, which has to outlive it.
    slideIn(ketchup, kOffRight, 1, arrive >> pointAtTool(kKetchup));
    // Set up at once and not after the slide, so the bottle can be taken while it is still moving.
    // This is how it can be squeezed before it arrives.
    awaitAddition({.item = kKetchup,
                   .pan = kBun,
                   .carry = {.picture = "QX/CF/hanbaopai/fanqiejiang_2.png", .scale = 1, .angle = -70},
                   .hint = Hint::kNone,
                   .whileSliding = true,
                   .next = kSqueezeKetchup});
}

}  // namespace tansyfold
