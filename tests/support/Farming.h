#pragma once

#include <string>

#include "game/farm/Produce.h"
#include "player/Player.h"

/// Work on the farm and the ranch by touch, for a player who is in the right scene and past the tutorial.
/// Each returns when its panels have closed, and throws `PlayError` when it cannot be done.
namespace tansyfold::farming {

/// A plot's child of one of the scene's groups, shown or not.
Node& partOf(Player& player, std::string_view group, int plot);
/// Taps a node once the gift box is out of the way, and waits for whatever opens or closes.
void tapAndSettle(Player& player, const Node& node);
void tapAndSettle(Player& player, std::string_view path);

void openStall(Player& player, int plot);
void plant(Player& player, int plot, NONGCHANG_TYPE crop);
void stock(Player& player, int pen, MUCHANG_TYPE animal);
void speedUp(Player& player, int plot);
/// Waits for the plot to ripen first.
void harvest(Player& player, int plot);
void unlock(Player& player, int plot);
/// Goes into the upgrade mode and out again.
void upgrade(Player& player, int plot);

/// The name of the care that the plot's bubble asks for; empty when there is no bubble.
std::string careAskedBy(Player& player, int plot);
/// Taps the plot's bubble and does what it asks, up to the reward.
void giveCare(Player& player, int plot);
/// Wins the care game that is open, or stops with this many pests or bits of dirt left.
void spray(Player& player, int spare = 0);
void sweep(Player& player, int spare = 0);
void crank(Player& player, int moves = 50);

}  // namespace tansyfold::farming
