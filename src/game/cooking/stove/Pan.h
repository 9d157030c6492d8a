#pragma once

#include "game/cooking/gestures/Carry.h"

/// What every screen that fries has in common.
namespace tansyfold {

/// The pan or wok with what is in it, and the area over it where the spatula works.
inline constexpr char kPan[] = "chaoguo";
inline constexpr char kPanArea[] = "chao";

inline const Carry kOilBottle{.picture = "QX/CF/galiji/you_2.png"};
inline const Carry kSpatula{.picture = "QX/CF/galiji/muchan.png", .tip = {-0.58f, -0.01f}};
/// See `Gesture::touches`.
inline constexpr float kSpatulaReach = 100;

}  // namespace tansyfold
