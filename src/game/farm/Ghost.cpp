#include "game/farm/Ghost.h"

#include "engine/actions/Actions.h"

namespace tansyfold {

void addGhost(Node& layer, const Sprite& original, Vec2 point, float rise, float seconds) {
    Sprite& ghost = layer.add<Sprite>(original.picture());
    ghost.setFlippedX(original.flippedX());
    ghost.setPosition(layer.toLocal(point));
    ghost.run(together(moveBy({0, rise}, seconds), fadeOut(seconds)) >> removeSelf());
}

}  // namespace tansyfold
