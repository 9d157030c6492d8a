/*
 * Plays the salmon recipe, one step to a call, with the step alone picking the gesture. Many steps
 * are a single carry, cut or press. Washing the fillet and turning the fish take longer: they keep
 * going within one call and watch the game's nodes to know when to move on. A step that has no
 * case leaves the game untouched.
 */
#include "game/recipes/salmon/JianSanWenYu1View.h"
#include "game/recipes/salmon/JianSanWenYu2View.h"
#include "game/recipes/salmon/JianSanWenYu3View.h"
#include "game/recipes/salmon/JianSanWenYuSuanView.h"
#include "recipes/cards/Cards.h"
#include "support/AtTheStove.h"

namespace tansyfold {
namespace {

void washFillet(Cook& cook) {
    const Node& dirty = cook.part("yupai_xi");
    cook.wait(0.8);
    cook.down(Cook::centreOf(dirty));
    // The target is the finger's own place, so the rubbing stays where it went down. Falling below
    // half of full opacity is the moment for the snap.
    cook.steer(cook.finger(), kCentre, [&] { return dirty.opacity() < Node::kOpaque / 2; });
    cook.snap("_rubbing");
    // The finger has stayed down since the first rub, and goes on until nothing of the dirty
    // fillet shows.
    cook.steer(cook.finger(), kCentre, [&] { return dirty.opacity() == 0; });
    // No tool was picked up, so the finger is lifted and nothing is put down.
    cook.up();
}

void turnFish(Cook& cook) {
    cook.pickUp("cailiao/cailiao2/jiazi");
    cook.snap("_carrying");
    // The pieces are looked up anew each round, and the first one still shown is next. A turned
    // piece has to drop out of the shown ones, or the loop would not end.
    while (const Node* piece = firstShown(cook.view().nodes("chaoguo/yupai/*"))) {
        cook.steer(Cook::centreOf(*piece), kTongsGrip, [&] { return !cook.inHand(); });
        cook.wait(0.3);
        cook.snap("_lifting");
        cook.wait(0.35);
        cook.snap("_turned");
        // The tongs must be back in the hand before the next round: its move ends when they are
        // not, and would otherwise be over at once.
        cook.waitUntil([&] { return cook.inHand(); });
    }
    cook.putDown();
}

}  // namespace

void playSalmonStep(Cook& cook) {
    using Sink = JianSanWenYu1View;
    using Board = JianSanWenYu2View;
    using Garlic = JianSanWenYuSuanView;
    using Pan = JianSanWenYu3View;

    switch (cook.step()) {
    case Sink::kFetchFillet:
        return cook.carry("yupai", "yupai_xi");
    case Sink::kTapOn:
        return cook.press("kai");
    case Sink::kWash:
        return washFillet(cook);
    case Sink::kTapOff:
        return cook.press("guan");

    case Board::kFetchFillet:
        return cook.carry("cailiao/yupai", "zhenban");
    case Board::kCutFillet:
        return cook.cut("yupai/jindu/*");
    case Board::kPlateFillet:
        return cook.carry("yupai/yupai/*/*", "panzi1");
    case Board::kFetchLemon:
        return cook.carry("cailiao/ningmeng", "zhenban");
    case Board::kCutLemon:
        return cook.cut("ningmeng/jindu/*");
    case Board::kPlateLemon:
        return cook.carry("ningmeng/ningmeng_kai/*", "panzi2");
    case Board::kPrepareGarlic:
        return cook.carry("cailiao/suan", "zhenban");

    case Garlic::kPeel:
        return cook.rubOff("pi/*");
    case Garlic::kSplit:
        return cook.rubOff("ban/*");
    case Garlic::kAskToSmash:
        return cook.trace("jindu");
    case Garlic::kAskToSkin:
        return cook.trace("jindu_pi");

    case Pan::kAskForOil:
        return cook.carry("cailiao/cailiao1/you", "chaoguo", kLeaningMouth);
    case Pan::kSwitchOn:
    case Pan::kSwitchOff:
        return cook.press("guo/luzao");
    case Pan::kAskForGarlic:
        return cook.carry("cailiao/cailiao1/suan", "chaoguo");
    case Pan::kStirGarlic:
        return stir(cook, "cailiao/cailiao1/chanzi");
    case Pan::kAskForFish:
        return cook.carry("cailiao/cailiao1/yupai", "chaoguo");
    case Pan::kTurnHeatUp:
        return turnHeatTo(cook, HeatButtons::kFull);
    case Pan::kTurnFish:
        return turnFish(cook);
    case Pan::kAskForWine:
        return cook.carry("cailiao/cailiao2/liaojiu", "chaoguo", kLeaningMouth);
    case Pan::kAskForPepper:
        return cook.carry("cailiao/cailiao2/hujiao", "chaoguo");
    case Pan::kAskForLemon:
        return cook.carry("cailiao/cailiao2/ningmeng", "chaoguo");
    case Pan::kAskForSalt:
        return cook.carry("cailiao/cailiao2/jiaoyan", "chaoguo", kLeaningMouth);
    }
}

}  // namespace tansyfold
