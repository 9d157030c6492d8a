/*
 * Plays the fried shrimp recipe one step at a time: a call looks at the open view, makes the
 * gesture that the current step asks for, and returns. Two of the views are known by their type
 * and are handled before the step is read; for the rest the step alone picks the gesture. A step
 * without a case here matches nothing, and the call leaves the game as it is.
 */
#include "game/cooking/stove/HeatButtons.h"
#include "game/recipes/fried_shrimp/ZhaXia1View.h"
#include "game/recipes/fried_shrimp/ZhaXia2View.h"
#include "game/recipes/fried_shrimp/ZhaXia3View.h"
#include "game/recipes/fried_shrimp/ZhaXiaJiaoBanView.h"
#include "game/recipes/fried_shrimp/ZhaXiaXiaView.h"
#include "recipes/cards/Cards.h"
#include "support/AtTheStove.h"

namespace tansyfold {
namespace {

// Makes one trip with the tongs. If they show a shrimp already, the search in the wok is skipped
// and it goes straight to the dish.
void serveOne(Cook& cook) {
    cook.pickUp("jiazi");
    if (!cook.part("jiazi/xia").visible()) {
        const Node* shrimp = firstShown(cook.view().nodes("chaoguo/shu/*"));
        // With no shrimp shown in the wok there is nothing to aim at, and the tongs are put down
        // before leaving.
        if (!shrimp) return cook.putDown();
        // The move ends when a shrimp shows in the tongs, not when the tip reaches its place.
        cook.steer(Cook::centreOf(*shrimp), kTongsGrip, [&] { return cook.part("jiazi/xia").visible(); });
    }
    dip(cook, "chengpin/chengpin", kTongsGrip);
    cook.putDown();
}

}  // namespace

void playFriedShrimpStep(Cook& cook) {
    using Board = ZhaXia1View;
    using Bowls = ZhaXia2View;
    using Wok = ZhaXia3View;

    if (cook.view().as<ZhaXiaXiaView>()) return cook.rubOff("xia/!xiarou");
    if (cook.view().as<ZhaXiaJiaoBanView>()) return cook.mix();

    switch (cook.step()) {
    case Board::kPeelFirst:
    case Board::kPeelSecond:
    case Board::kPeelThird:
    case Board::kPeelFourth:
        return cook.carry("cailiao/xia", "zhenban");
    case Board::kPlateShrimps:
        return cook.carry("xia/*", "panzi2");
    case Board::kFetchLettuce:
        return cook.carry("cailiao/shengcai", "zhenban");
    case Board::kShredLettuce:
        return cook.cut("shengcai/jindu/*", Cook::kBladeMiddle);

    case Bowls::kAskForFirstEgg:
    case Bowls::kAskForSecondEgg:
        return cook.carry("jidan/jidan", "wan");
    case Bowls::kAskForMixer:
        return cook.carry("jiaobanji", "wan");
    case Bowls::kTakeToEgg:
        return cook.carry("panzi/*", "wan");
    case Bowls::kTakeToFlour:
        return cook.carry("wan/xia", "mianfen");
    case Bowls::kTakeToCrumbs:
        return cook.carry("mianfen/xia", "mianbao");
    case Bowls::kTakeToPlate:
        return cook.carry("mianbao/xia", "chengpin");

    case Wok::kSwitchOn:
    case Wok::kSwitchOff:
        return cook.press("guo/luzao");
    case Wok::kTurnUpHeat:
        return turnHeatTo(cook, HeatButtons::kFull);
    case Wok::kAskForShrimps:
        return cook.carry("panzi/*", "chaoguo");
    case Wok::kServe:
        return serveOne(cook);
    }
}

}  // namespace tansyfold
