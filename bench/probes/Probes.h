#pragma once

#include "game/shell/ScreenManager.h"

// A probe has a process to itself, and tells its readings through `meter::tell`.
namespace tansyfold {

/// The desktop's game in real time: its first picture, and then steady frames of one scene.
void probeScene(CURRENTSCENE scene);
/// Every scene, the panels and all recipes, played by touch.
void probeTour();
/// Resident memory before and after 200 scene switches.
void probeSceneSwitches();

}  // namespace tansyfold
