#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/resources/PropertyList.h"

namespace tansyfold {

/// What a particle file says. Each field has the key of its name (`fadeIn` is "fade-in").
/// A range is "least most", or one number; each particle draws its own value from it.
struct ParticleRecipe {
    using Range = Vec2;

    /// One or more, separated by spaces; each particle takes one.
    std::vector<std::string> pictures;
    /// Tints, likewise.
    std::vector<Color> colors{kWhite};
    /// Particles at the first moment, and then each second for `duration` seconds; below 0 is for ever.
    int burst = 0;
    float rate = 0;
    float duration = -1;
    /// Seconds that the system has already run when it appears.
    float warmUp = 0;
    /// Seconds.
    Range life{1, 1};

    /// Particles are born anywhere in this box around the node, and then `radius` along their heading.
    Size area;
    Range radius;
    /// Degrees anticlockwise from the right, and units a second.
    Range heading{0, 360};
    Range speed;
    Vec2 gravity;
    /// How fast speed is lost: after 1 / `drag` seconds about a third is left.
    float drag = 0;
    /// How far particles swing from side to side, once in two seconds.
    float sway = 0;

    /// The width at birth, and the factor on it at death.
    Range size{20, 20};
    float growth = 1;
    /// Degrees clockwise at birth, and each second.
    Range rotation;
    Range spin;
    int opacity = 255;
    /// The shares of its life over which a particle appears and vanishes.
    float fadeIn = 0;
    float fadeOut = 0.3f;

    /// Whether particles move with the node, instead of staying where in the window they were born.
    bool follow = false;
    bool additive = false;
};

/// Throws `ParseError` for an unknown key, a bad value or a recipe without pictures.
ParticleRecipe parseParticleRecipe(const Dictionary& entries);

}  // namespace tansyfold
