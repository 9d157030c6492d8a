/*
 * Reads orders, dishes and needs from the node tree and acts on them by taps and drags. Dishes and
 * ingredients are told apart by the number in their picture's file name, and the lists read go
 * from left to right on the screen. Serving leads from `waitForOrder` through `carryToTable` to
 * letting go. `goAndCook` strings the warehouse steps together: enter, tick the needs, start
 * cooking.
 */
#include "support/Restaurant.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/restaurant/warehouse/CangKuKuaiSuView.h"
#include "game/restaurant/warehouse/CangKuQianWangView.h"

namespace tansyfold {
namespace {

constexpr double kPanelOpens = 0.6;

/// What a picture shows, by the number that its file name ends in.
template <class Id>
Id shownBy(Node& sprite) {
    const std::string file = sprite.as<Sprite>()->pictureFile();
    // `stoi` stops at the first character that is no digit, so `x_12.png` gives 12. A name with no
    // number after its last underscore makes it throw.
    return static_cast<Id>(std::stoi(file.substr(file.rfind('_') + 1)));
}

std::vector<Node*> leftToRight(std::vector<Node*> nodes) {
    std::ranges::sort(nodes, {}, [](const Node* node) { return Player::centreOf(*node).x; });
    return nodes;
}

Node& shownPanel(const Player& player) {
    const std::vector<Node*> panels = player.node("can").children();
    // One panel must be visible, as the result of the search is used unchecked.
    return **std::ranges::find_if(panels, &Node::visible);
}

// Picks the table nearest to the bubble sideways and ignores height: for a bubble at x 310 and
// tables at 100, 300 and 520 it is the one at 300. Nodes of that name that are not sprites do not
// count, and at least one table must remain.
Vec2 tableUnder(const Player& player, const Node& bubble) {
    std::vector<Vec2> tables;
    for (Node* node : player.findAll("zhuozi")) {
        if (node->as<Sprite>()) tables.push_back(Player::centreOf(*node));
    }
    return std::ranges::min(tables, {},
                            [&](Vec2 table) { return std::abs(table.x - bubble.worldPosition().x); });
}

}  // namespace

std::vector<Order> ordersSeen(const Player& player) {
    std::vector<Order> orders;
    for (Node* icon : leftToRight(player.findAll("xuqiu/icon"))) {
        orders.push_back({shownBy<Dish>(*icon), tableUnder(player, *icon->parent())});
    }
    return orders;
}

Order waitForOrder(Player& player) {
    if (!player.waitUntil([&] { return !ordersSeen(player).empty(); })) throw PlayError("nobody orders");
    // The leftmost order, which need not be the oldest.
    return ordersSeen(player).front();
}

std::vector<Dish> menuSeen(const Player& player) {
    std::vector<Dish> menu;
    for (const Node* tile : leftToRight(shownPanel(player).children()))
        menu.push_back(shownBy<Dish>(tile->child("icon")));
    return menu;
}

Node& dishTile(const Player& player, Dish dish) {
    for (Node* tile : shownPanel(player).children()) {
        if (shownBy<Dish>(tile->child("icon")) == dish) return *tile;
    }
    throw PlayError("dish " + std::to_string(idOf(dish)) + " is not on the bar");
}

int portionsSeen(const Player& player, Dish dish) {
    return std::stoi(dishTile(player, dish).child<Label>("num").text());
}

void carryToTable(Player& player, const Order& order) {
    const Vec2 tile = Player::centreOf(dishTile(player, order.dish));
    player.down(tile);
    // Along the bar first, so as not to pass over another table.
    player.glide({order.table.x, tile.y});
    player.glide(order.table);
}

void serve(Player& player, const Order& order) {
    carryToTable(player, order);
    player.up();
    player.wait(0.35);
}

void serveCustomers(Player& player, int count) {
    // The orders are read afresh for each customer, since serving one changes them.
    for (int i = 0; i < count; ++i) serve(player, waitForOrder(player));
}

void takeToWarehouse(Player& player, Dish dish) {
    player.tap(dishTile(player, dish));
    player.waitForScene();
}

std::vector<Ingredient> needsSeen(const Player& player) {
    std::vector<Ingredient> needs;
    for (const Node* entry : leftToRight(player.node("zhizuo/xuqiu").children())) {
        // A visible `dui` is the tick on a need that is already met.
        if (!entry->visible() || entry->child("dui").visible()) continue;
        needs.push_back(shownBy<Ingredient>(entry->child("cailiao")));
    }
    return needs;
}

void tapStock(Player& player, Ingredient ingredient) {
    for (const Node* shelves : player.findAll("cailiao")) {
        // The icon on the shelf carries the ingredient's id as its tag. The first shelf that has
        // it is used.
        if (const Node* icon = shelves->findByTag(idOf(ingredient))) return player.tap(*icon);
    }
    throw PlayError("no shelf holds ingredient " + std::to_string(idOf(ingredient)));
}

bool tickNeeds(Player& player) {
    // The needs are listed once, before the first tap, so ticks that appear on the way do not
    // disturb the loop.
    for (const Ingredient need : needsSeen(player)) {
        tapStock(player, need);
        player.wait(kPanelOpens);
        // The panel is left open for the caller, and the needs after this one stay untapped.
        if (player.sees<CangKuQianWangView>()) return false;
    }
    return true;
}

void goAndCook(Player& player, Dish dish) {
    takeToWarehouse(player, dish);
    if (!tickNeeds(player)) throw PlayError("an ingredient is short");
    player.tap("zhizuo/zhizuo");
    player.wait(kPanelOpens);
    // The quick-way panel may or may not come up. When it does, its own `zhizuo` button has to be
    // tapped before the scene changes.
    if (const CangKuKuaiSuView* quick = player.sees<CangKuKuaiSuView>()) player.tap(quick->ui("zhizuo"));
    player.waitForScene();
}

}  // namespace tansyfold
