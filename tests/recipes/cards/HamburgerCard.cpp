/*
 * Plays the hamburger recipe, one step to a call, for the onion, the bowl of meat and the pan. The
 * grinding view is recognised by its type before any step is read. Where a part is hidden or still
 * moving, the call returns without a gesture and counts on the step being played again later.
 */
#include "game/recipes/hamburger/HanBao1View.h"
#include "game/recipes/hamburger/HanBao2View.h"
#include "game/recipes/hamburger/HanBao3View.h"
#include "game/recipes/hamburger/HanBaoJiaoRouView.h"
#include "recipes/cards/Cards.h"
#include "support/AtTheStove.h"

namespace tansyfold {
namespace {

using Onion = HanBao1View;
using Bowl = HanBao2View;
using Pan = HanBao3View;

void mince(Cook& cook) {
    // A grinder that is full with no finger on it is closing.
    if (cookingProgress(cook) >= 1) return;
    cook.scrub("kuang/yaogan", [&] {
        if (cookingProgress(cook) > 0.6f) cook.snap("_grinding");
        return cookingProgress(cook) >= 1;
    });
}

// A call that comes while `shou` is hidden makes no press and leaves the step to a later call.
void pat(Cook& cook) {
    if (cook.part("shou").visible()) cook.press("shou/rou/*");
}

void flipOne(Cook& cook) {
    cook.pickUp("cailiao/muchan");
    // The move ends once the spatula is out of the hand, which is taken as the start of the flip.
    // The wait after it places the snap within the flip.
    cook.steer(cook.at("chao"), kSpatulaBlade, [&] { return !cook.inHand(); });
    cook.wait(0.4);
    cook.snap("_flipping");
    cook.putDown();
}

// A part that slides in is moved by an action; once it has none left it stands still and can be
// aimed at.
bool hasArrived(const Cook& cook, std::string_view sliding) {
    return !cook.part(sliding).hasActions();
}

}  // namespace

void playHamburgerStep(Cook& cook) {
    if (cook.view().as<HanBaoJiaoRouView>()) return mince(cook);

    switch (const GAME_STEP step = cook.step()) {
    case Onion::kAskForOil:
    case Pan::kAskForOil:
        return cook.carry("cailiao/you", "chaoguo");
    case Onion::kSwitchOn:
    case Onion::kSwitchOff:
        return cook.press("luzao/luzao");
    case Onion::kAskForOnion:
        return cook.carry("cailiao/yangcong", "chaoguo");
    case Onion::kTurnHeatUp:
    case Pan::kTurnHeatUp:
        return turnHeatTo(cook, HeatButtons::kFull);
    case Onion::kStir:
        return stir(cook, "cailiao/chanzi");

    case Bowl::kMincePork:
        return cook.carry("cailiao/zhurou", "wan");
    case Bowl::kAskForPepper:
        return cook.carry("cailiao/hujiao", "wan");
    case Bowl::kAskForNutmeg:
        return cook.carry("cailiao/doufen", "wan");
    case Bowl::kAskToMix:
    case Bowl::kAskToMixAgain:
        return cook.carry("chanzi", "wan", kSpatulaBlade);
    case Bowl::kAskForEgg:
        return cook.carry("cailiao/jidan", "wan");
    case Bowl::kAskForOnion:
        return cook.carry("cailiao/yangcong", "wan");
    case Bowl::kAskForCrumbs:
        return cook.carry("cailiao/mianbao", "wan");
    case Bowl::kAskForMilk:
        return cook.carry("cailiao/niunai", "wan");
    case Bowl::kTakeFirstLump:
    case Bowl::kTakeSecondLump:
        return cook.carry("wan", "shou/zuo");
    // Needs no gesture. The case keeps this step out of the default below, whatever its value.
    case Bowl::kPutPattyAside:
        return;

    case Pan::kSwitchOn:
    case Pan::kSwitchOff:
        return cook.press("guo/luzao");
    case Pan::kAskForPatties:
        return cook.carry("cailiao/rou", "chaoguo");
    case Pan::kFlip:
        return flipOne(cook);
    case Pan::kTurnHeatDown:
        return turnHeatTo(cook, HeatButtons::kOff);
    case Pan::kStack:
        if (hasArrived(cook, "chengpin"))
            scoop(cook, "cailiao/muchan", "chao", "chengpin/chengpin", kSpatulaBlade);
        return;
    case Pan::kAskForKetchup:
        if (hasArrived(cook, "cailiao/fanqie")) cook.carry("cailiao/fanqie", "chengpin/chengpin");
        return;

    default:
        // Both ends are excluded. A step in between that has no case above is patted, and one
        // outside does nothing, so the order of the bowl's steps matters here.
        if (step > Bowl::kTakeFirstLump && step < Bowl::kEnd) pat(cook);
    }
}

}  // namespace tansyfold
