#pragma once

#include <string>

#include "engine/nodes/Sprite.h"
#include "game/farm/PlotTable.h"

namespace tansyfold {

/// The plot's level as it appears in the names of pictures.
std::string levelInName(const Plot& plot);

/// Shows on a closed plot what it takes to unlock it, and celebrates once when the plot comes within reach.
void dressLockSign(Sprite& sign, PlotTable& plots);

/// Shows on an open plot its level and the price of the next, or that it has reached the top.
void dressUpgradeSign(Sprite& sign, const Plot& plot);

}  // namespace tansyfold
