#pragma once

#include "game/progress/decorations/CangTing.h"

/// Dresses the restaurant's scene in the styles that the player has chosen.
namespace tansyfold {

class Node;

void showChosenStyle(Node& room, CangTing group);
void showChosenStyles(Node& room);

}  // namespace tansyfold
