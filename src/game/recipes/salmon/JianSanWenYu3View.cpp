/*
 * Cooks the fish as a long chain of steps in which an ingredient takes two: one waits for the
 * player to bring it, the next plays its clip over the pan. The garlic and fish come from a first
 * tray, the seasonings and tongs from a second that replaces it halfway. Raw and fried pieces of
 * fish are separate nodes paired by tag, so turning a piece means playing a clip and then showing
 * its fried partner. The burning and sizzling loops start in the middle of the chain and run until
 * kEnd stops them.
 */
#include "game/recipes/salmon/JianSanWenYu3View.h"

#include "engine/nodes/Sprite.h"
#include "game/cooking/stove/Flip.h"
#include "game/cooking/stove/Stir.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kHeatPanel[] = "mianban";
constexpr char kFriedPieces[] = "chaoguo/yupai_shu/*";
constexpr char kDish[] = "chengping";
// These two are strings rather than character arrays so that a child's path can be appended with
// +.
const std::string kFishTray = "cailiao/cailiao1";
const std::string kSeasoningTray = "cailiao/cailiao2";

constexpr float kLastSideSeconds = 5;

/// The tongs are carried as two pictures, one for each arm.
const Carry kOneArm{.picture = "QX/CF/zhaxia/jiazi_2.png", .tip = {-0.62f, -0.07f}};
constexpr Vec2 kOtherArmAt{99.5f, 106};
/// From a piece to the origin of the clip that turns it.
constexpr Vec2 kTurnOffset{-4.66f, 20.98f};

}  // namespace

void JianSanWenYu3View::onRun() {
    loadStove("qx_csb/CF_jianyu_3.csb", {.node = "guo"});
    hideNodes(
        {"jindu", kHeatPanel, "mianban/du/*", "wenduji", kDish, "chaoguo/!chaoguo", "cailiao/!cailiao1"});
    startAfter(kLaterScreenDelay, kAskForOil);
}

void JianSanWenYu3View::decodeStep() {
    switch (getStep()) {
    case kAskForOil:
        return awaitAddition({.item = kFishTray + "/you", .carry = kOilBottle, .next = kPourOil});
    case kPourOil:
        // The oil swells and narrows in a one-second cycle that no later step here stops.
        node("chaoguo/you").run(forever(scaleTo({0.95f, 1.37f}, 0.5f) >> scaleTo({0.98f, 1.31f}, 0.5f)));
        return playAddition(kFishTray + "/you", kPan, poured(), kSwitchOn);
    case kSwitchOn:
        return awaitSwitchOn(kAskForGarlic);
    case kAskForGarlic:
        showNodes({"reqi"});
        sound().playLoopEffect(kBurningSound);
        return awaitAddition({.item = kFishTray + "/suan", .empties = "*", .next = kTipInGarlic});
    case kTipInGarlic:
        return playAddition(kFishTray + "/suan", kPan, tippedIn(1), kStirGarlic);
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
        return playAddition(kFishTray + "/yupai", kPan, tippedIn(1), kBringHeatPanel);
    case kBringHeatPanel:
        return popIn(node(kHeatPanel), then(kTurnHeatUp));
    case kTurnHeatUp:
        return awaitHeat(HeatButtons::kFull, kFryFirstSide);
    case kFryFirstSide:
        popOut(node(kHeatPanel));
        // The group is shown but its pieces are hidden at once, so that turnPiece() can later
        // bring them out one by one; a piece shown inside a hidden group would stay out of sight.
        showNodes({"chaoguo/yupai_shu"});
        hideNodes({kFriedPieces});
        return warmUp(kFryingHeat, kSideSeconds, kBringSeasonings);
    // The tongs of the next step lie on the seasoning tray, so the trays have to change places
    // before the fish can be turned.
    case kBringSeasonings:
        return swapTrays(kFishTray, kSeasoningTray, then(kTurnFish));
    case kTurnFish:
        return awaitTongs();

    case kAskForWine:
        return awaitAddition({.item = kSeasoningTray + "/liaojiu",
                              .carry = {.picture = "QX/CF/jianyu/liaojiu_2.png"},
                              .next = kPourWine});
    case kPourWine:
        return playAddition(kSeasoningTray + "/liaojiu", kPan, poured(), kAskForPepper);
    case kAskForPepper:
        return awaitAddition({.item = kSeasoningTray + "/hujiao", .next = kSprinklePepper});
    case kSprinklePepper:
        return playAddition(kSeasoningTray + "/hujiao", kPan, sprinkled(), kAskForLemon);
    case kAskForLemon:
        return awaitAddition({.item = kSeasoningTray + "/ningmeng", .empties = "*", .next = kSqueezeLemon});
    case kSqueezeLemon:
        return playAddition(kSeasoningTray + "/ningmeng", kPan, tippedIn(), kAskForSalt);
    case kAskForSalt:
        return awaitAddition({.item = kSeasoningTray + "/jiaoyan",
                              .carry = {.picture = "QX/CF/jianyu/yan_2.png"},
                              .next = kSprinkleSalt});
    case kSprinkleSalt:
        return playAddition(kSeasoningTray + "/jiaoyan", kPan,
                            {.file = clipFile("yan"), .loopSound = kSprinklingSound, .seconds = 0.92f},
                            kFrySecondSide);

    case kFrySecondSide:
        return warmUp(kFryingHeat, kLastSideSeconds, kSwitchOff);
    case kSwitchOff:
        return awaitSwitchOff(kServe);
    case kServe:
        serve();
        // serve() needs 1.3 seconds, one for the slide and 0.3 for the pieces to drop, so the
        // recipe ends just after the dish is complete.
        return startAfter(1.5f, kEnd);
    case kEnd:
        sound().stopLoopEffect(kBurningSound);
        sound().stopLoopEffect(kSizzlingSound);
        return endRecipe();
    }
}

void JianSanWenYu3View::awaitTongs() {
    await<Flip>({
        .tool = kSeasoningTray + "/jiazi",
        .carry = kOneArm,
        .onGrab = [](Node& tongs) { tongs.add<Sprite>("QX/CF/zhaxia/jiazi_1.png").setPosition(kOtherArmAt); },
        .raw = "chaoguo/yupai/*",
        .turn = [this](Node& piece) { return turnPiece(piece); },
        .next = kAskForWine,
    });
}

// A piece's position is in its parent's space, so the clip's place goes through world space into
// that of ui(). With a piece at (100, 50), the point converted is (95.34, 70.98). The tag is read
// now and kept by value, because the lambda that shows the fried piece runs only after the clip.
Clip JianSanWenYu3View::turnPiece(const Node& piece) {
    return {
        .file = clipFile("fanmian"),
        .sound = "QX/CF/jianyu/cairuguo.mp3",
        .seconds = 1,
        .offset = ui().toLocal(piece.parent()->toWorld(piece.position() + kTurnOffset)),
        .next = [this, tag = piece.tag()] { setAllVisible(tagged(nodes(kFriedPieces), tag), true); },
    };
}

void JianSanWenYu3View::serve() {
    for (Node* kitchen : nodes("!chengping")) slideOut(*kitchen, kOffLeft, 1);
    slideIn(node(kDish), kOffRight, 1);
    for (Node* piece : nodes("chengping/chengpin/*")) {
        // The resting place is read before the piece is lifted by 100, as it is what the fall
        // returns to.
        const Vec2 place = piece->position();
        piece->setY(place.y + 100);
        piece->setOpacity(0);
        piece->run(wait(1) >> together(fadeIn(0.3f), moveTo(place, 0.3f)));
    }
}

}  // namespace tansyfold
