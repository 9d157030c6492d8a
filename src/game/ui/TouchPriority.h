#pragma once

/// Who is asked for a touch first: the lowest number. All other views have 0 and are asked from the top down.
namespace tansyfold {

inline constexpr int kListPriority = -1;
/// Each pop-up opened since the last scene switch takes the next lower number.
inline constexpr int kFirstPopUpPriority = -3;

/// What is drawn above the pop-ups counts from here, further down than they will ever get.
inline constexpr int kAbovePopUps = -1'000'000;
inline constexpr int kAppListPriority = kAbovePopUps - 9;
inline constexpr int kExitDialogPriority = kAbovePopUps - 10;
inline constexpr int kAppListOverDialogPriority = kAbovePopUps - 11;
inline constexpr int kEffectLayerPriority = kAbovePopUps - 99;
inline constexpr int kScreenshotPriority = kAbovePopUps - 100;

}  // namespace tansyfold
