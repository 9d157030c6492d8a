#pragma once

#include <map>

#include "game/progress/food/Food.h"

namespace tansyfold {

class Node;

/// The ingredients that the player has picked to sell, as the warehouse's selling panel shows them.
class Sale {
public:
    /// Writes each ingredient's price on the panel.
    static void addChuShouJiaGe(Node& panel);
    /// Picks nothing.
    void addChuShouNum(Node& panel);
    /// Picks more or fewer of an ingredient, within its stock.
    void change(Node& panel, Ingredient ingredient, int by);
    /// Turns what is picked into coins.
    void addChuShouDing(Node& panel);

private:
    int total() const;
    /// Writes the counts and their total on the panel.
    void addChuShouJiaGeZong(Node& panel);

    std::map<Ingredient, int> picked_;
};

}  // namespace tansyfold
