/*
 * Prepares the egg in one bowl, then takes the shrimps one at a time through egg, flour and crumbs
 * to a plate. The first steps run once in a line; from kTakeToEgg to kTakeToPlate they form a
 * loop, which a counter ends. Within the loop, drags and coating clips take turns: coat() leaves
 * the shrimp in a bowl, and the next drag picks it up from there.
 */
#include "game/recipes/fried_shrimp/ZhaXia2View.h"

#include "game/cooking/EggCrack.h"
#include "game/cooking/gestures/Drag.h"
#include "game/recipes/fried_shrimp/ZhaXiaJiaoBanView.h"

namespace tansyfold {
namespace {

constexpr char kEggBowl[] = "wan";
constexpr char kFlour[] = "mianfen";
constexpr char kCrumbs[] = "mianbao";
constexpr char kRawPlate[] = "panzi";
constexpr char kCoatedPlate[] = "chengpin";

constexpr char kRollingSound[] = "QX/CF/zhaxia/mianfen.mp3";

constexpr int kShrimps = 4;
constexpr float kArrivalSeconds = 1;

}  // namespace

void ZhaXia2View::onRun() {
    loadScreen("qx_csb/CF_zhaxia_2.csb");
    hideNodes(
        {"wan/!wan", kRawPlate, kFlour, kCrumbs, kCoatedPlate, "mianfen/xia", "mianbao/xia", "chengpin/*"});
    startAfter(kLaterScreenDelay, kAskForFirstEgg);
}

void ZhaXia2View::decodeStep() {
    switch (getStep()) {
    case kAskForFirstEgg:
        return awaitEgg(kCrackFirstEgg);
    case kCrackFirstEgg:
        return crackEgg(1, kAskForSecondEgg);
    case kAskForSecondEgg:
        return awaitEgg(kCrackSecondEgg);
    case kCrackSecondEgg:
        return crackEgg(2, kAskForMixer);
    case kAskForMixer:
        return await<Drag>(
            {.item = "jiaobanji", .target = kEggBowl, .spend = Drag::Spend::kItemAndShadow, .next = [this] {
                 // The step to follow goes to the panel and not to the drag, so the bowls are laid
                 // out after the whisking.
                 openPanel<ZhaXiaJiaoBanView>(kLayOutBowls);
             }});
    case kLayOutBowls:
        return layOutBowls();

    case kTakeToEgg:
        // The counter is compared before it rises: four visits see 0 to 3 and start a shrimp, the
        // fifth sees 4 and ends the screen.
        if (shrimpsBegun_++ >= kShrimps) return changeStep(kEnd);
        return await<Drag>({.item = "panzi/*", .target = kEggBowl, .next = kDipInEgg});
    case kDipInEgg:
        return coat(kEggBowl, "zhandanye", kPlopSound, kTakeToFlour);
    case kTakeToFlour:
        return await<Drag>({.item = "wan/xia", .target = kFlour, .next = kRollInFlour});
    case kRollInFlour:
        return coat(kFlour, "zhanmianfen", kRollingSound, kTakeToCrumbs);
    case kTakeToCrumbs:
        return await<Drag>({.item = "mianfen/xia", .target = kCrumbs, .next = kRollInCrumbs});
    case kRollInCrumbs:
        return coat(kCrumbs, "zhanmianbao", kRollingSound, kTakeToPlate);
    case kTakeToPlate:
        return await<Drag>({.item = "mianbao/xia",
                            .target = kCoatedPlate,
                            .lands = "chengpin/*",
                            .clicks = true,
                            .pass = Pass::kOnLift,
                            .next = kTakeToEgg});
    case kEnd:
        return endScreen();
    }
}

void ZhaXia2View::awaitEgg(Next next) {
    await<Drag>({.item = "jidan/jidan",
                 .target = kEggBowl,
                 .spend = Drag::Spend::kItemAndShadow,
                 .next = std::move(next)});
}

void ZhaXia2View::crackEgg(int egg, Next next) {
    // addClip() gives back a node, on which the cracking sounds run beside the clip. `egg` picks
    // the names, so 2 plays `dadan2` and reveals `wan/jidan2`.
    Node& clip = addClip({.file = clipFile("dadan" + std::to_string(egg)),
                          .inPlaceOf = kEggBowl,
                          .reveals = "wan/jidan" + std::to_string(egg),
                          .seconds = 1.75f,
                          .next = std::move(next)});
    clip.run(eggCrackSounds(0.25f, 0.75f, 1.25f));
}

void ZhaXia2View::layOutBowls() {
    showNodes({"wan/danye"});
    node(kEggBowl).run(moveBy({-200, 200}, 0.5f));
    slideIn(node(kCoatedPlate), kOffRight, kArrivalSeconds);

    riseIn(node(kRawPlate), kArrivalSeconds);
    riseIn(node(kFlour), kArrivalSeconds);
    // Only this one starts the next step; the other arrivals last just as long and the bowl's move
    // half that, so all is in place by then.
    riseIn(node(kCrumbs), kArrivalSeconds, then(kTakeToEgg));
}

void ZhaXia2View::coat(const std::string& bowl, const std::string& deed, const char* sound, Next next) {
    const std::string shrimp = bowl + "/xia";
    // One node per bowl serves all the shrimps, so its opacity is reset here, whatever the round
    // before left it at.
    node(shrimp).setOpacity(kOpaque);
    playClip({.file = clipFile(deed),
              .inPlaceOf = bowl,
              .reveals = shrimp,
              .sound = sound,
              .seconds = 0.85f,
              .next = std::move(next)});
}

}  // namespace tansyfold
