/*
 * Copies a sprite's picture and mirroring, but not its scale or rotation, into a short-lived
 * sprite that moves and fades at once.
 */
#include "game/farm/Ghost.h"

#include "engine/actions/Actions.h"

namespace tansyfold {

void addGhost(Node& layer, const Sprite& model, Vec2 point, float rise, float seconds) {
    Sprite& ghost = layer.add<Sprite>(model.picture());
    ghost.setFlippedX(model.flippedX());
    ghost.setPosition(layer.toLocal(point));
    ghost.run(together(moveBy({0, rise}, seconds), fadeOut(seconds)) >> removeSelf());
}

}  // namespace tansyfold
