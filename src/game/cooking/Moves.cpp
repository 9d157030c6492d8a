/*
 * Builds the entrances and exits of nodes from engine actions. The functions that take a node
 * start at once, while `passOn` and `flyAway` return an action for the caller to run.
 */
#include "game/cooking/Moves.h"

#include "game/shell/SoundManager.h"
#include "game/ui/EffectManager.h"

namespace tansyfold {
namespace {

constexpr float kPopSeconds = 0.3f;

// Undoes the distance instead of storing a home, so the action can be built before its node is
// known. Hiding comes first, so the jump back is not seen.
Action putBack(Vec2 travelled) {
    return hide() >> withNode([travelled](Node& node) { node.setPosition(node.position() - travelled); });
}

}  // namespace

void slideIn(Node& node, Vec2 offset, float seconds, const Action& then, float delay) {
    // The present position counts as home, so the node must be standing in its place when this is
    // called.
    const Vec2 home = node.position();
    node.setVisible(true);
    node.setPosition(home + offset);
    node.run(wait(delay) >> moveTo(home, seconds) >> then);
}

void riseIn(Node& node, float seconds, const Action& then) {
    // Cancels the node's own height, so that it starts at -680: a node at 200 gets an offset of
    // -880.
    slideIn(node, {0, kOffBottom.y - node.position().y}, seconds, then);
}

void slideOut(Node& node, Vec2 offset, float seconds, const Action& then) {
    // The node stays hidden at the far end, unlike after `passOn`.
    node.run(moveBy(offset, seconds) >> hide() >> then);
}

Action passOn(float seconds, Vec2 offset) {
    return moveBy(offset, seconds) >> putBack(offset);
}

Action flyAway(Vec2 offset) {
    return together(moveBy(offset, kFlightSeconds), fadeOut(kFlightSeconds)) >> wait(0.1f) >> putBack(offset);
}

void popIn(Node& node, const Action& then) {
    node.setVisible(true);
    node.setScale(0);
    node.run(scaleTo(1, kPopSeconds) >> then);
}

void popOut(Node& node) {
    // The node stays visible at scale 0.
    node.run(scaleTo(0, kPopSeconds));
}

void fadeUp(Node& node, float seconds, const Action& then) {
    node.setVisible(true);
    node.setOpacity(0);
    node.run(fadeIn(seconds) >> then);
}

void dropIn(Node& node, float height) {
    node.setVisible(true);
    EffectManager::addDiaoLuo(node, height);
}

void nudge(const Nodes& pieces, Vec2 offset, float seconds) {
    for (Node* piece : pieces) piece->run(moveBy(offset, seconds));
}

void wobble(Node& tool) {
    sound().playEffect("cuowutishi.mp3");
    // Ends an earlier wobble, so that repeated calls do not pile up, but also any other action the
    // tool is running.
    tool.stopActions();
    const Action swing = rotateTo(20, 0.2f) >> rotateTo(-20, 0.2f);
    tool.run(swing >> swing >> rotateTo(0, 0.1f));
}

}  // namespace tansyfold
