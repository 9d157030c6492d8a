/*
 * Lights a path's dots under the finger and passes once none is left; progress lives in the dot
 * nodes, so a DotPath can be made afresh in each call.
 */
#include "game/cooking/gestures/Trace.h"

#include "game/cooking/gestures/DotPath.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {

void Trace::start() {
    DotPath(view().node(options_.path)).offer();
}

void Trace::move(const Touch& touch) {
    DotPath path(view().node(options_.path));
    if (!armed() || !path.lightAt(touch.location)) return;

    options_.dotSound ? options_.dotSound() : sound().playClickToolDouDou();
    if (!path.nextDot() && options_.onTraced) options_.onTraced();
    if (options_.pass == Pass::kAtOnce) passIfTraced();
}

void Trace::lift(const Touch&) {
    passIfTraced();
}

void Trace::passIfTraced() {
    DotPath path(view().node(options_.path));
    // The armed test keeps the lift after an at-once pass from withdrawing the path again.
    if (!armed() || path.nextDot()) return;
    path.withdraw();
    pass(options_.next);
}

}  // namespace tansyfold
