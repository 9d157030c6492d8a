#pragma once

#include "game/cooking/gestures/Carry.h"

namespace tansyfold {

/// How fruit, whole or on its plate, is carried.
inline const Carry kCarriedFruit{.scale = 0.8f};

/// The name that the scene files give to the fruit of the juice being made. Empty for any other dish.
std::string chosenFruit();

/// Shows the child that is named after the chosen fruit, and hides the rest.
void showChosenFruit(const Node& parent);

}  // namespace tansyfold
