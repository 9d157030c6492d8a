/*
 * Builds exits that hide a node before undoing its move, so the jump back is not seen.
 */
#include "game/recipes/fruit_juice/Exits.h"

#include "game/cooking/Moves.h"

namespace tansyfold {
namespace {

Action putBack(Vec2 travelled) {
    return hide() >> withNode([travelled](Node& node) { node.setPosition(node.position() - travelled); });
}

}  // namespace

Action passOn(float seconds) {
    return moveBy(kOffRight, seconds) >> putBack(kOffRight);
}

// The fade is not undone: reset the opacity before showing the node again.
Action flyAway(Vec2 offset) {
    return together(moveBy(offset, kFlightSeconds), fadeOut(kFlightSeconds)) >> wait(0.1f) >> putBack(offset);
}

}  // namespace tansyfold
