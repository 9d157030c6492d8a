/*
 * Looks up the dish being made in one table of node names, and uses the name found to pick which
 * child of a node is visible.
 */
#include "game/recipes/fruit_juice/Fruit.h"

#include "game/progress/food/CaiManager.h"

namespace tansyfold {
namespace {

constexpr std::pair<Dish, const char*> kFruits[] = {
    {Dish::kAppleJuice, "pingguo"},
    {Dish::kOrangeJuice, "chongzi"},
    {Dish::kStrawberryJuice, "caomei"},
    {Dish::kGrapeJuice, "putao"},
};

}  // namespace

std::string chosenFruit() {
    for (const auto& [juice, fruit] : kFruits) {
        if (juice == CaiManager::getInstance().getZhiZuoCai()) return fruit;
    }
    return "";
}

// Only direct children are switched; the parent's own visibility stays as it is.
void showChosenFruit(const Node& parent) {
    const std::string fruit = chosenFruit();
    for (Node* child : parent.children()) child->setVisible(child->name() == fruit);
}

}  // namespace tansyfold
