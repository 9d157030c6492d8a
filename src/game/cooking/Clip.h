#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "game/cooking/Sounds.h"
#include "game/cooking/Step.h"

namespace tansyfold {

/// An animation file that plays once over the screen. Nodes are given as patterns (see `matching`).
struct Clip {
    std::string file;
    /// A named stretch of the file; all of it when empty.
    std::string timeline;
    /// What the clip is added to, so as to leave with it: a tray. The whole scene when empty.
    std::string ridesOn;
    /// Hidden while the clip plays, because the clip draws it.
    std::string inPlaceOf;
    /// Shown at the start: what the deed leaves behind, inside `inPlaceOf`.
    std::string reveals;
    /// Made opaque again at the end, with its shadow: the bottle that was carried here.
    std::string restores;
    /// Played once at the start; looped until the end.
    std::string sound;
    std::string loopSound;
    float seconds = 0;
    /// For a clip that is not drawn in the screen's own place, or must stay in front of later ones.
    Vec2 offset;
    int z = 0;
    Next next;
};

/// The usual manners in which an ingredient is added (see `StepScreen::playAddition`).
inline Clip poured(float seconds = 1.1f) {
    return {.loopSound = kPouringSound, .seconds = seconds};
}
inline Clip sprinkled(float seconds = 1) {
    return {.loopSound = kSprinklingSound, .seconds = seconds};
}
inline Clip tippedIn(float seconds = 0.67f) {
    return {.sound = kPlopSound, .seconds = seconds};
}

}  // namespace tansyfold
