#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"

namespace tansyfold {

/// How much of what lies behind a stretch of a picture is hidden by it.
enum class Cover { kNone, kSome, kAll };

/// A coarse map of where a picture is clear and where it is opaque.
class Silhouette {
public:
    explicit Silhouette(const Image& image);

    /// The cover between two opposite corners, in fractions from the top left, counting the neighbouring
    /// pixels that filtering mixes in. In doubt it is `kSome`.
    Cover between(Vec2 corner, Vec2 opposite) const;

private:
    int width_;
    int height_;
    int columns_;
    std::vector<Cover> tiles_;
};

}  // namespace tansyfold
