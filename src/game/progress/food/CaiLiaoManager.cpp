/*
 * Holds the stock of ingredients and the recipes that draw on it. The recipes are constant and
 * looked up by dish, while the stock is a changeable list built from a table of ids and unlock
 * levels. Cooking takes the needs of the dish that CaiManager has chosen, subtracts each from the
 * stock and saves once at the end.
 */
#include "game/progress/food/CaiLiaoManager.h"

#include "game/progress/food/CaiManager.h"
#include "game/progress/state/LocalManager.h"

namespace tansyfold {
namespace {

using enum Ingredient;

/// Each with the chef level from which the farm or the ranch offers it.
constexpr CAILIAO_PRO kIngredients[] = {
    {kPotato, 0},   {kCucumber, 0}, {kCarrot, 0},  {kLettuce, 2},    {kOnion, 1}, {kShrimp, 2},
    {kBroccoli, 5}, {kFish, 3},     {kChicken, 1}, {kEgg, 0},        {kPork, 4},  {kBeef, 5},
    {kMilk, 4},     {kApple, 3},    {kOrange, 3},  {kStrawberry, 4}, {kGrape, 5},
};

struct Recipe {
    Dish id;
    std::vector<ZHIZUO_PRO> needs;
};

const std::vector<Recipe> kRecipes = {
    {Dish::kButterPotato, {{kPotato, 20}}},
    {Dish::kPotatoSalad, {{kPotato, 10}, {kCucumber, 10}, {kCarrot, 10}, {kEgg, 10}}},
    {Dish::kCurryChicken, {{kPotato, 10}, {kOnion, 10}, {kCarrot, 10}, {kChicken, 10}}},
    {Dish::kFriedShrimp, {{kShrimp, 10}, {kLettuce, 10}, {kEgg, 20}}},
    {Dish::kSalmon, {{kFish, 10}}},
    {Dish::kHamburger, {{kOnion, 10}, {kPork, 10}, {kEgg, 20}, {kMilk, 10}}},
    {Dish::kSteak, {{kBeef, 10}, {kCarrot, 10}, {kOnion, 10}, {kBroccoli, 10}}},
    {Dish::kAppleJuice, {{kApple, 10}}},
    {Dish::kOrangeJuice, {{kOrange, 10}}},
    {Dish::kStrawberryJuice, {{kStrawberry, 10}}},
    {Dish::kGrapeJuice, {{kGrape, 10}}},
};

}  // namespace

void CaiLiaoManager::initCaiLiao() {
    // The table leaves out stock and price, so the record's defaults apply: 0 in stock and a price
    // of 5.
    caiLiaoList.assign(std::begin(kIngredients), std::end(kIngredients));
}

void CaiLiaoManager::changeCaiLiao(Ingredient id, int delta) {
    if (CAILIAO_PRO* ingredient = findRecord(caiLiaoList, id)) {
        // Anything beyond the limits is dropped: 95 plus 10 stays at 99, and 5 minus 10 stops at
        // 0.
        ingredient->num = std::clamp(saturatingAdd(ingredient->num, delta), 0, kMostInStock);
    }
}

std::vector<ZHIZUO_PRO> CaiLiaoManager::needsOf(Dish dish) {
    const Recipe* recipe = findRecord(kRecipes, dish);
    // A dish without a recipe yields an empty list, which reads the same as needing nothing.
    return recipe ? recipe->needs : std::vector<ZHIZUO_PRO>{};
}

std::vector<ZHIZUO_PRO> CaiLiaoManager::getZhiZuoCaiLiao() const {
    return needsOf(CaiManager::getInstance().getZhiZuoCai());
}

void CaiLiaoManager::addZhiZuo() {
    // A shortage does not stop the batch, since the stock just ends at 0, so check the needs
    // before calling this. A potato salad takes 10 each of potato, cucumber, carrot and egg.
    for (const ZHIZUO_PRO& need : getZhiZuoCaiLiao()) changeCaiLiao(need.caiLiaoId, -need.num);
    LocalManager::getInstance().writeLocal_CaiLiao();
}

}  // namespace tansyfold
