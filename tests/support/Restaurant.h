#pragma once

#include <vector>

#include "game/progress/food/Food.h"
#include "player/Player.h"

/// What a child sees and does in the restaurant and the warehouse, by touch alone.
namespace tansyfold {

/// What a waiting customer's bubble shows, and the middle of the table under it.
struct Order {
    Dish dish;
    Vec2 table;
};

/// From left to right.
std::vector<Order> ordersSeen(const Player& player);
/// Waits until somebody has ordered; throws `PlayError` when nobody does.
Order waitForOrder(Player& player);

/// The dishes on the bar, from left to right; one's tile, and the portions written on it.
std::vector<Dish> menuSeen(const Player& player);
Node& dishTile(const Player& player, Dish dish);
int portionsSeen(const Player& player, Dish dish);

/// Takes the dish from the bar to the table, and keeps the finger down.
void carryToTable(Player& player, const Order& order);
/// The same, then lets go and waits until the bar can be touched again.
void serve(Player& player, const Order& order);
/// Serves this many customers, each as soon as the order is seen.
void serveCustomers(Player& player, int count);

/// Taps a dish that has run out, and waits for the warehouse.
void takeToWarehouse(Player& player, Dish dish);
/// The ingredients that lie on the warehouse's table without a tick.
std::vector<Ingredient> needsSeen(const Player& player);
void tapStock(Player& player, Ingredient ingredient);
/// Taps each need in turn. It stops at one that is short, with the go-to panel open, and then gives false.
bool tickNeeds(Player& player);
/// From the restaurant into the dish's recipe, declining the quick way. The stock must suffice.
void goAndCook(Player& player, Dish dish);

}  // namespace tansyfold
