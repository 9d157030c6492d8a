/*
 * Answers the current step of the curry chicken recipe with one gesture: a cut, a carry, a press,
 * or a helper for heat, stirring and scooping. The steps of board, pot and wok are handled in one
 * switch, so their values must differ for it to compile. A step without a case gets no gesture,
 * and the caller has to call again for the next one.
 */
#include "game/recipes/curry_chicken/GaLiJiRou1View.h"
#include "game/recipes/curry_chicken/GaLiJiRou2View.h"
#include "game/recipes/curry_chicken/GaLiJiRou3View.h"
#include "recipes/cards/Cards.h"
#include "support/AtTheStove.h"

namespace tansyfold {

void playCurryChickenStep(Cook& cook) {
    using Board = GaLiJiRou1View;
    using Pot = GaLiJiRou2View;
    using Wok = GaLiJiRou3View;

    switch (cook.step()) {
    // The peel steps only bring the vegetable to the board; the peeling panels that recipes share
    // belong to playPeelingStep.
    case Board::kPeelPotato:
        return cook.carry("cailiao/tudou", "zhenban");
    case Board::kSlicePotato:
        return cook.cut("qie/tudou/jindu/*");
    case Board::kCubePotato:
        return cook.cut("qie/tudoupian/jindu/*");
    case Board::kPlatePotato:
        // The pattern stands for the cubes two levels down, in contrast to the carrot slices,
        // which lie one level down.
        return cook.carry("qie/tudoupian/pian/*/*", "panzi1");
    case Board::kPeelOnion:
        return cook.carry("cailiao/yangcong", "zhenban");
    case Board::kPlateOnion:
        return cook.carry("qie/yangcong/*", "panzi3");
    case Board::kPeelCarrot:
        return cook.carry("cailiao/huluobo", "zhenban");
    case Board::kSliceCarrot:
        return cook.cut("qie/huluobo/jindu/*");
    case Board::kPlateCarrot:
        return cook.carry("qie/huluobo/pian/*", "panzi3");
    case Board::kFetchChicken:
        return cook.carry("cailiao/jirou", "zhenban");
    case Board::kDiceChicken:
        return cook.cut("qie/jirou/jindu/*");

    // Pot and wok use the same burner path, and one press serves for switching on as well as off.
    case Pot::kSwitchOn:
    case Pot::kSwitchOff:
    case Wok::kSwitchOn:
    case Wok::kSwitchOff:
        return cook.press("luzao/luzao");
    case Pot::kBoil:
    case Wok::kSimmer:
        // Boiling and simmering are not single touches: the heat has to be looked after, which the
        // helper does for both.
        return tendHeat(cook);

    case Pot::kAskForWater:
        return cook.carry("cailiao/shui", "guo/guo");
    case Pot::kAskForChicken:
        return cook.carry("cailiao/jirou", "guo/guo");
    case Pot::kLadleOut:
        // Scooping needs a source and a target, and the last argument names the part of the ladle
        // that must reach them. Serving from the wok works alike with another ladle.
        return scoop(cook, "shao", "guo/guo", "panzi", kSlottedLadleBowl);

    case Wok::kAskForOil:
        // The oil is aimed by a different point from the sugar, soy, water and curry, which all
        // use the level one.
        return cook.carry("cailiao/cailiao1/you", "chaoguo", kLeaningMouth);
    case Wok::kAskForOnion:
        return cook.carry("cailiao/cailiao1/yangcong", "chaoguo");
    case Wok::kAskForCarrot:
        return cook.carry("cailiao/cailiao1/huluobo", "chaoguo");
    case Wok::kAskForChicken:
        return cook.carry("cailiao/cailiao2/jirou", "chaoguo");
    case Wok::kStirVegetables:
    case Wok::kStirChicken:
        return stir(cook, "chanzi");
    case Wok::kAskForSugar:
        return cook.carry("cailiao/cailiao3/tang", "chaoguo", kLevelMouth);
    case Wok::kAskForSoy:
        return cook.carry("cailiao/cailiao3/jiangyou", "chaoguo", kLevelMouth);
    case Wok::kAskForWater:
        return cook.carry("cailiao/cailiao3/shui", "chaoguo", kLevelMouth);
    case Wok::kAskForCurry:
        return cook.carry("cailiao/cailiao3/gali", "chaoguo", kLevelMouth);
    case Wok::kLidOff:
        return cook.press("chaoguo/gaizi");
    case Wok::kServe:
        return scoop(cook, "shaozi", "chaoguo", "chengpin/panzi", kSoupLadleBowl);
    }
}

}  // namespace tansyfold
