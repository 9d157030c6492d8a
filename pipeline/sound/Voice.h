#pragma once

#include <vector>

#include "sound/Studio.h"

namespace tansyfold {

/// A throat: a buzz of changing pitch, mixed with breath, through three moving resonances.
/// Every contour is a row of values spread evenly over the length.
struct Voice {
    using Contour = std::vector<double>;

    double length = 1;
    Contour pitch;
    Contour volume;
    Contour formants[3];
    /// From 0 to 1: the share of noise, and how much each pulse differs from the last.
    double breath = 0;
    double roughness = 0;

    Samples sing() const;
};

}  // namespace tansyfold
