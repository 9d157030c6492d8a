#pragma once

#include <array>

#include "engine/ports/Graphics.h"

namespace tansyfold {

class Silhouette;

/// One thing to draw, in the target's pixels.
struct Quad {
    const Texture* texture;
    /// Null when nothing is known of the texture's pixels.
    const Silhouette* silhouette;
    /// In order round the edge, all of one colour.
    std::array<Vertex, 4> corners;
    Blend blend;
    Rect clip;
};

}  // namespace tansyfold
