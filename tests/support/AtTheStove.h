#pragma once

#include "support/Cook.h"

/// What a cook does at the stove. Each gesture carries on from whatever is half done.
namespace tansyfold {

/// The working ends of what is carried there.
inline constexpr Vec2 kLeaningMouth{0.1f, 0.87f};
inline constexpr Vec2 kLevelMouth{0.1f, 0.58f};
inline constexpr Vec2 kSpatulaBlade{0.22f, 0.19f};
inline constexpr Vec2 kSlottedLadleBowl{0.25f, 0.12f};
inline constexpr Vec2 kSoupLadleBowl{0.2f, 0.24f};
inline constexpr Vec2 kTongsGrip{0.18f, 0.13f};

/// Stirs until the bar is full, and lifts.
void stir(Cook& cook, std::string_view spatula);
/// Brings one load from `from`, unless the tool holds one already, to `to`, and lifts.
void scoop(Cook& cook, std::string_view tool, std::string_view from, std::string_view to, Vec2 tip);
/// With a tool in the hand: takes its tip to the node, until the tool takes or drops a load there.
void dip(Cook& cook, std::string_view node, Vec2 tip);

/// With a tool in the hand: takes its tip to the node until a clip hides the tool, moves the finger on, and
/// expects the tool to stay where it vanished and to be shown there again.
void expectToolToWaitForItsClip(Cook& cook, std::string_view node, Vec2 tip);

/// What the flames on the heat panel, the thermometer and the bar show.
int heatLevel(const Cook& cook);
float temperature(const Cook& cook);
float cookingProgress(const Cook& cook);
/// Taps the heat panel until it shows that level.
void turnHeatTo(Cook& cook, int level);
/// One move of the heat game: a tap, if one is needed to stay between `low` and `high`.
void tendHeat(Cook& cook, float low = 0.29f, float high = 0.67f);

}  // namespace tansyfold
