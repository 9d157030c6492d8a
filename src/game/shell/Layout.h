#pragma once

#include "engine/core/Geometry.h"

namespace tansyfold {

/// What screens are laid out for, and what the service panels are.
inline constexpr Size kDesignSize{1210, 680};
inline constexpr Size kServiceDesignSize{1024, 680};

/// Where in the window a scene file's root goes. Three of them set its anchor; the others expect it at (0,
/// 0).
enum class ALIGNTYPE {
    kOrigin = 1,
    kCentred = 2,
    kBottomLeft = 3,
    kTopLeft = 4,
    kLeft = 5,
    kTop = 6,
    kBottomRight = 7,
    kTopRight = 8,
    kRight = 9,
    kBottom = 10,
};

/// How a scene file's root is scaled to the window.
enum class SCALETYPE { kNone = 1, kFill = 2, kFit = 3, kStretch = 4, kFitWidth = 5, kFitHeight = 6 };

/// How a scene file is adapted to the window.
struct Layout {
    ALIGNTYPE align = ALIGNTYPE::kCentred;
    SCALETYPE scale = SCALETYPE::kFit;
    Size design = kDesignSize;
};

/// Screens and panels; backgrounds; parts that a view places itself; service panels.
inline constexpr Layout kFitted{};
inline constexpr Layout kFilling{.scale = SCALETYPE::kFill};
inline constexpr Layout kAsAuthored{ALIGNTYPE::kOrigin, SCALETYPE::kNone};
inline constexpr Layout kServiceFitted{.design = kServiceDesignSize};

}  // namespace tansyfold
