/*
 * Plays the peeling views and tells the caller whether one of them was open. The check by view
 * type comes first, so the switch is not reached from other views.
 */
#include "game/cooking/peeling/HuLuoBoPiView.h"
#include "game/cooking/peeling/TuDouPiView.h"
#include "game/cooking/peeling/YangCongPiView.h"
#include "recipes/cards/Cards.h"
#include "support/Cook.h"

namespace tansyfold {
namespace {

void playStep(Cook& cook) {
    switch (cook.step()) {
    case TuDouPiView::kOfferPeeler:
    case HuLuoBoPiView::kOfferPeeler:
        return cook.cut("jindu/*", Cook::kPeelerTip);
    case YangCongPiView::kTrimEnds:
        return cook.cut("yangcong/jindu/*");
    case YangCongPiView::kTurn:
        return cook.trace("yangcong/xuanzhuan");
    case YangCongPiView::kHalve:
        return cook.cut("yangcong/jindu1");
    case YangCongPiView::kPullSkin:
        return cook.rubOff("qupi/pi/*/*");
    case YangCongPiView::kSlice:
        return cook.cut("qupi/jindu/*");
    }
}

}  // namespace

bool playPeelingStep(Cook& cook) {
    if (!cook.view().as<PeelView>() && !cook.view().as<YangCongPiView>()) return false;
    // The answer is true whenever a peeling view is open, even if its step has no case and nothing
    // was done.
    playStep(cook);
    return true;
}

}  // namespace tansyfold
