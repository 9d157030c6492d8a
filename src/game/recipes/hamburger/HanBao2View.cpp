/*
 * Runs the second hamburger screen as a chain of numbered steps: decodeStep() looks at the current
 * step and starts its gesture or clip, which is told where to go when it is done. Up to the second
 * mixing, steps that wait for a drag to the bowl alternate with steps that play the result. The
 * patting steps have no names of their own: their place is worked out from the lump step before
 * them, and it picks entries from the arrays of looks and tosses. The step numbers in the header
 * and the lengths of those arrays therefore have to agree.
 */
#include "game/recipes/hamburger/HanBao2View.h"

#include <array>

#include "game/cooking/EggCrack.h"
#include "game/cooking/gestures/Drag.h"
#include "game/cooking/gestures/Tap.h"
#include "game/cooking/stove/Pan.h"
#include "game/recipes/hamburger/HanBaoJiaoRouView.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr char kBowl[] = "wan";
constexpr char kBowlContents[] = "wan/!wan";
constexpr char kMixture[] = "wan/jiaoban2";
constexpr char kHands[] = "shou";
constexpr char kMeatInHands[] = "shou/rou/*";
constexpr char kSlapSound[] = "QX/CF/hanbaopai/qierou.mp3";

/// The size of the mix in the bowl when one lump has been taken.
constexpr float kHalfTheMix = 0.7f;
/// The meat in the hands, from lump to patty, and the clips that lead from each look to the next.
constexpr std::array kLooks{"shou/rou/zuo1", "shou/rou/you1", "shou/rou/zuo2", "shou/rou/you2",
                            "shou/rou/zuo3"};
// Toss i leads from look i to look i + 1, so there must be exactly one look more than there are
// tosses.
constexpr std::array kTosses{"zuoshou1", "youshou1", "zuoshou2", "youshou2"};
// A tap and a toss for each entry: 2 * 4 = 8, which fills steps 239 to 246 after the first lump
// and 249 to 256 after the second.
constexpr int kPattingSteps = 2 * kTosses.size();

}  // namespace

void HanBao2View::onRun() {
    loadScreen("qx_csb/CF_hanbao_2.csb");
    // The meat is hidden separately from the hands, since any look left visible would show as soon
    // as the hands slide in.
    hideNodes({kBowlContents, "jindu", kHands, kMeatInHands});
    startAfter(kLaterScreenDelay, kMincePork);
}

void HanBao2View::decodeStep() {
    switch (getStep()) {
    case kMincePork:
        // Dropping the pork does not change the step. It opens the mincing panel, which is given
        // kAskForPepper as the step to go to.
        return askFor("zhurou", [this] { openPanel<HanBaoJiaoRouView>(kAskForPepper); }, {.scale = 0.8f});
    case kAskForPepper:
        dropIn(node("wan/rou"));
        return askFor("hujiao", kShakePepper);
    case kShakePepper:
        return playAddition("cailiao/hujiao", kBowl, sprinkled(), kAskForNutmeg);
    case kAskForNutmeg:
        return askFor("doufen", kShakeNutmeg, {.picture = "QX/CF/hanbaopai/doukoufen_2.png"});
    case kShakeNutmeg:
        return playAddition("cailiao/doufen", kBowl, sprinkled(), kAskToMix);
    case kAskToMix:
        return askToMix(kMix);
    case kMix:
        return mix("jiaoban1", kAskForEgg);

    case kAskForEgg:
        return askFor("jidan", kCrackEgg);
    case kCrackEgg:
        return crackEgg();
    case kAskForOnion:
        return askFor("yangcong", kTipInOnion, {}, "#0");
    case kTipInOnion:
        showNodes({"wan/yangcong2"});
        return playAddition("cailiao/yangcong", kBowl,
                            {.reveals = "wan/yangcong1", .loopSound = kSprinklingSound, .seconds = 0.67f},
                            kAskForCrumbs);
    case kAskForCrumbs:
        return askFor("mianbao", kTipInCrumbs, {}, "#0");
    case kTipInCrumbs:
        return playAddition("cailiao/mianbao", kBowl, sprinkled(0.84f), kAskForMilk);
    case kAskForMilk:
        return askFor("niunai", kPourMilk, {.picture = "QX/CF/hanbaopai/niunai_1.png"});
    case kPourMilk:
        return playAddition("cailiao/niunai", kBowl, poured(1), kAskToMixAgain);
    case kAskToMixAgain:
        return askToMix(kMixAgain);
    case kMixAgain:
        return mix("jiaoban2", kBringHands);

    case kBringHands:
        sound().playAddTool();
        return slideIn(node(kHands), kOffBottom, 1, then(kTakeFirstLump));
    case kTakeFirstLump:
        // The first lump takes the mix from scale 1 to 0.7 and the second from 0.7 to 0, so the
        // end of the one has to be the start of the other.
        return awaitLump(1, kHalfTheMix);
    case kPutPattyAside:
        return putPattyAside();
    case kTakeSecondLump:
        return awaitLump(kHalfTheMix, 0);
    case kEnd:
        return endScreen();
    default:
        // The unnamed steps are counted from the lump before them: 239 gives 239 - 1 - 238 = 0 and
        // 246 gives 7, while 249 gives 249 - 1 - 248 = 0 again.
        return pat(getStep() - 1 - (getStep() < kTakeSecondLump ? kTakeFirstLump : kTakeSecondLump));
    }
}

void HanBao2View::askFor(const std::string& food, Next next, Carry carry, std::string empties) {
    await<Drag>({.item = "cailiao/" + food,
                 .target = kBowl,
                 .carry = std::move(carry),
                 .spend = Drag::Spend::kItemAndShadow,
                 .empties = std::move(empties),
                 .next = std::move(next)});
}

void HanBao2View::askToMix(Next next) {
    await<Drag>({.item = "chanzi",
                 .target = kBowl,
                 .reach = kSpatulaReach,
                 .carry = kSpatula,
                 .hint = Hint::kHandAbove,
                 .guide = Guide::kPoint,
                 .next = std::move(next)});
}

void HanBao2View::crackEgg() {
    Node& clip = addClip({.file = clipFile("jidan"),
                          .inPlaceOf = kBowl,
                          .reveals = "wan/jidan",
                          .seconds = 1.58f,
                          .next = kAskForOnion});
    // The sounds run as an action on the clip's own node, alongside the clip that has just been
    // added.
    clip.run(eggCrackSounds(0.16f, 0.5f, 1));
}

void HanBao2View::mix(const std::string& result, Next next) {
    // The separate ingredients go first, because from here on the stirring clip, and then the node
    // it reveals, stand for the whole mix.
    hideNodes({kBowlContents});
    const Clip stirring{.file = clipFile(result),
                        .reveals = "wan/" + result,
                        .loopSound = "QX/CF/hanbaopai/jiaoban.mp3",
                        .seconds = 1.58f};
    playAddition("chanzi", kBowl, stirring, std::move(next));
}

// The mix shrinks when the lump is grabbed, not when it lands, so a miss has to give the old size
// back. For the first lump that means 0.7 on the grab, 1 again after a miss, and 0.7 left standing
// after a hit. The bowl itself is not spent, as the second lump comes from it too.
void HanBao2View::awaitLump(float before, float after) {
    // The next step is worked out while the drag is being set up, so it is the first patting step
    // of this round, 239 or 249.
    await<Drag>({
        .item = kBowl,
        .target = "shou/zuo",
        .carry = {.picture = "QX/CF/hanbaopai/paorou/rouxian_2.png", .keepsItem = true},
        .hint = Hint::kHandAbove,
        .guide = Guide::kPoint,
        .spend = Drag::Spend::kNothing,
        .onGrab =
            [this, after](Node&) {
                sound().playEffect(kPlopSound);
                node(kMixture).setScale(after);
            },
        .onHit =
            [this](Node&) {
                sound().playEffect(kSlapSound);
                // This look is also the node that the first tap of the round waits on.
                showNodes({kLooks.front()});
            },
        .onMiss = [this, before](Node&) { node(kMixture).setScale(before); },
        .next = getStep() + 1,
    });
}

void HanBao2View::pat(int stepsDone) {
    // The count indexes both arrays. A step past the end, such as 258 with a count of 9, does
    // nothing instead of reading beyond them.
    if (stepsDone < 0 || stepsDone >= kPattingSteps) return;
    const int pats = stepsDone / 2;
    const GAME_STEP next = getStep() + 1;
    // Even counts wait for a tap on the meat as it lies now, odd counts toss it. Count 4 waits on
    // look 2, and count 5 plays toss 2 and reveals look 3.
    if (stepsDone % 2 == 0) return await<Tap>({.node = kLooks[pats], .handGoesOnPress = true, .next = next});

    // Hides every look, so that the one the clip reveals is the only one left in the hands.
    hideNodes({kMeatInHands});
    sound().playAddTool();
    playClip({.file = clipFile(kTosses[pats]),
              .inPlaceOf = kHands,
              .reveals = kLooks[pats + 1],
              .seconds = 0.5f,
              .next = [this, next] {
                  // The slap belongs to the landing, so it is played when the clip ends, just
                  // before the step changes.
                  sound().playEffect(kSlapSound);
                  changeStep(next);
              }});
}

void HanBao2View::putPattyAside() {
    sound().playAddTool();
    // The fourth toss has left the last look showing, and the second lump is asked for only when
    // that node's action is over. The second round goes from 256 straight to kEnd, so its patty is
    // not put aside.
    node(kLooks.back()).run(passOn(1) >> then(kTakeSecondLump));
}

}  // namespace tansyfold
