#pragma once

#include "engine/actions/Actions.h"
#include "game/cooking/NodeSets.h"

/// The ways in which things come on to the worktop and leave it. `then` runs when the move has ended.
namespace tansyfold {

/// Offsets that take anything off the stage.
inline constexpr Vec2 kOffLeft{-1210, 0};
inline constexpr Vec2 kOffRight{1210, 0};
inline constexpr Vec2 kOffBottom{0, -680};
inline constexpr Vec2 kOffTop{0, 680};

/// How far and how long a leaf, a pip or a lid flies.
inline constexpr Vec2 kFlightUp{0, 400};
inline constexpr float kFlightSeconds = 0.5f;

/// Shows the node `offset` away from its place and, after `delay`, brings it there.
void slideIn(Node& node, Vec2 offset, float seconds, const Action& then = wait(0), float delay = 0);
/// The same from below the stage.
void riseIn(Node& node, float seconds, const Action& then = wait(0));
/// Moves the node by `offset`, then hides it.
void slideOut(Node& node, Vec2 offset, float seconds, const Action& then = wait(0));

/// Ways of leaving for what is needed again: by sliding, and by flying while it fades. Each ends with the
/// node hidden and back in its place.
Action passOn(float seconds, Vec2 offset = kOffRight);
Action flyAway(Vec2 offset = kFlightUp);

/// Shows the node and grows it from nothing to scale 1; shrinks it to nothing.
void popIn(Node& node, const Action& then = wait(0));
void popOut(Node& node);

/// Shows the node and fades it in from nothing.
void fadeUp(Node& node, float seconds, const Action& then = wait(0));

/// Shows the node and lets it fall into its place.
void dropIn(Node& node, float height = 100);

/// Moves the pieces that a cut has set free.
void nudge(const Nodes& pieces, Vec2 offset, float seconds = 0.3f);

/// Shakes a tool that has no use just now.
void wobble(Node& tool);

}  // namespace tansyfold
