/*
 * Plays the steak recipe across the board, the stove and the pan. The step alone picks the
 * gesture, without a look at the type of the view, so the step values of all three must differ.
 * Pounding watches the cooking progress to know when it is done; the other steps are handed to
 * shared helpers for carrying, cutting, heating and scooping. A step without a case is passed
 * over.
 */
#include "game/recipes/steak/NiuPai1View.h"
#include "game/recipes/steak/NiuPai2View.h"
#include "game/recipes/steak/NiuPai3View.h"
#include "recipes/cards/Cards.h"
#include "support/AtTheStove.h"

namespace tansyfold {
namespace {

// The point of the hammer that is steered onto the steak in both halves of the pounding.
constexpr Vec2 kHammerHead{0.15f, 0.63f};

void pound(Cook& cook) {
    cook.pickUp("chuizi");
    // The steak's place is taken once and serves both moves.
    const Vec2 steak = cook.at("qie/niurou/niupai");
    // The first move ends above 0.6 and the second at 1, with no putting down in between. The
    // break is there for the snap.
    cook.steer(steak, kHammerHead, [&] { return cookingProgress(cook) > 0.6f; });
    cook.snap("_pounding");
    cook.steer(steak, kHammerHead, [&] { return cookingProgress(cook) >= 1; });
    cook.putDown();
}

}  // namespace

void playSteakStep(Cook& cook) {
    using Board = NiuPai1View;
    using Stove = NiuPai2View;
    using Pan = NiuPai3View;

    switch (cook.step()) {
    case Board::kFetchSteak:
        return cook.carry("cailiao/niurou", "zhenban");
    case Board::kPoundSteak:
        return pound(cook);
    case Board::kPlateSteak:
        return cook.carry("qie/niurou/niurou", "panzi1");
    case Board::kFetchCarrot:
        return cook.carry("cailiao/huluobo", "zhenban");
    case Board::kSliceCarrot:
        return cook.cut("qie/huluobo/jindu/*");
    case Board::kPlateCarrot:
        // The carrot slices go to the same plate as the onion further down.
        return cook.carry("qie/huluobo/huluobo_pian/*", "panzi3");
    case Board::kPeelOnion:
        return cook.carry("cailiao/yangcong", "zhenban");
    case Board::kPlateOnion:
        return cook.carry("qie/yangcong/*", "panzi3");
    case Board::kFetchBroccoli:
        return cook.carry("cailiao/xilanhua", "zhenban");
    case Board::kPickFlorets:
        return cook.rubOff("qie/xilanhua/xilanhua/!gen");

    // Six steps share one press: the switch has the same path for the pot, the wok and the pan,
    // and the same gesture serves for on and off.
    case Stove::kLightPot:
    case Stove::kPutOutPot:
    case Stove::kLightWok:
    case Stove::kPutOutWok:
    case Pan::kSwitchOn:
    case Pan::kSwitchOff:
        return cook.press("luzao/luzao");

    case Stove::kAskForWater:
        return cook.carry("cailiao/cailiao1/shui", "guo/guo");
    case Stove::kAskForCarrot:
        return cook.carry("cailiao/cailiao1/huluobo", "guo/guo");
    case Stove::kAskForBroccoli:
        return cook.carry("cailiao/cailiao1/xilanhua", "guo/guo");
    case Stove::kBoil:
        return tendHeat(cook, 0.51f, 0.85f);
    case Stove::kLadleOut:
        return scoop(cook, "cailiao/cailiao2/shao", "guo/guo", "cailiao/cailiao2/panzi", kSlottedLadleBowl);

    case Stove::kAskForOil:
        return cook.carry("cailiao/cailiao3/you", "chaoguo");
    case Stove::kAskForOnion:
        return cook.carry("cailiao/cailiao3/yangcong", "chaoguo");
    case Stove::kStirOnion:
        return stir(cook, "cailiao/cailiao3/chanzi");
    case Stove::kAskForPepper:
        return cook.carry("cailiao/cailiao4/hujiao", "chaoguo");
    case Stove::kAskForSugar:
        return cook.carry("cailiao/cailiao4/tang", "chaoguo");
    case Stove::kAskForWine:
        return cook.carry("cailiao/cailiao4/liaojiu", "chaoguo");
    case Stove::kAskForSoy:
        return cook.carry("cailiao/cailiao4/jiangyou", "chaoguo");
    case Stove::kAskForSauceWater:
        return cook.carry("cailiao/cailiao4/shui", "chaoguo");

    case Pan::kAskForOil:
        return cook.carry("cailiao/you", "chaoguo");
    case Pan::kAskForSteak:
        return cook.carry("cailiao/niupai", "chaoguo");
    case Pan::kTurnHeatUp:
        return turnHeatTo(cook, HeatButtons::kFull);
    case Pan::kAskForFlip:
        // The turning is an ordinary carry that brings the spatula's blade to the wok; no flip is
        // waited for here.
        return cook.carry("cailiao/muchan", "chaoguo", kSpatulaBlade);
    case Pan::kTurnHeatDown:
        return turnHeatTo(cook, HeatButtons::kOff);
    case Pan::kServe:
        // The plate has to be there before it can be aimed at.
        cook.wait(2);
        return scoop(cook, "cailiao/muchan", "chaoguo/niupai_shu", "chengpin/chengpin", kSpatulaBlade);
    case Pan::kAskForSauce:
        return cook.carry("cailiao/jiang", "chengpin/chengpin");
    }
}

}  // namespace tansyfold
