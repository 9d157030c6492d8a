/*
 * Follows a dish through the warehouse: it is brought there with fetch, its needs are ticked off
 * by tapping stock, and the cook button leads on to the recipe scene. The tests compare what the
 * screen shows with what is saved, because ticking changes only the shown amounts until cooking
 * starts. Side paths are covered too: ingredients that run short, the quick way by video, visits
 * without a dish, and selling.
 */
#include <gmock/gmock.h>

#include "engine/actions/ActionRunner.h"
#include "engine/nodes/Label.h"
#include "game/restaurant/warehouse/CangKuKuaiSuView.h"
#include "game/restaurant/warehouse/CangKuQianWangView.h"
#include "game/restaurant/warehouse/CangKuView.h"
#include "restaurant/Kitchens.h"
#include "support/AtEveryWindow.h"
#include "support/Cook.h"
#include "support/Restaurant.h"

namespace tansyfold {
namespace {

using testing::ElementsAre;

/// A chef who knows every dish, and has only this one and three others on the menu.
SavedValues withOnMenu(Dish dish, SavedValues more = {}) {
    // The four ids on the menu are consecutive and start no higher than kAppleJuice, so a dish
    // with a later id is reached by starting at kAppleJuice instead. With dish id 4 and a higher
    // id for kAppleJuice, the keys are cai4_open to cai7_open.
    const int first = std::min(idOf(dish), idOf(Dish::kAppleJuice));
    for (int id = first; id < first + 4; ++id) more.insert({"cai" + std::to_string(id) + "_open", 1});
    more.insert({"dengji", 5});
    return more;
}

void fetch(Player& player, Dish dish) {
    player.enter(CURRENTSCENE::kRestaurant);
    takeToWarehouse(player, dish);
}

std::string stockSeen(const Player& player, Ingredient ingredient) {
    // The amount is found by the ingredient's id as a tag, and its label has to be the first child
    // of the tagged node.
    return player.node("shuliang").findByTag(idOf(ingredient))->childAt<Label>(0).text();
}

using WarehouseWindows = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(WarehouseWindows);

TEST_P(WarehouseWindows, NeedsAreTickedOffAndTakenOnlyByCooking) {
    Player player{afterTutorial(withStock(25, {{"dengji", 2}}), GetParam())};
    fetch(player, Dish::kFriedShrimp);
    EXPECT_THAT(needsSeen(player), ElementsAre(Ingredient::kShrimp, Ingredient::kLettuce, Ingredient::kEgg));
    // The second tap on the egg must not take another portion, and the potato is not among the
    // needs. The shown egg stock therefore drops once, from 25 to 5, while the saved 25 stays as
    // it is.
    for (const Ingredient tapped : {Ingredient::kEgg, Ingredient::kEgg, Ingredient::kPotato})
        tapStock(player, tapped);
    player.wait(0.5);
    player.gallery("warehouse/ticking");
    EXPECT_THAT(needsSeen(player), ElementsAre(Ingredient::kShrimp, Ingredient::kLettuce));
    EXPECT_EQ(stockSeen(player, Ingredient::kEgg), "5");
    EXPECT_EQ(savedStock(player, Ingredient::kEgg), 25);
    // With two needs still open the cook button must not exist yet; it is there to be tapped only
    // after tickNeeds.
    EXPECT_FALSE(player.find("zhizuo/zhizuo"));

    tickNeeds(player);
    player.gallery("warehouse/ready");
    player.tap("zhizuo/zhizuo");
    EXPECT_EQ(currentScene(), CURRENTSCENE::kFriedShrimp);
    // Cooking is the moment the stock is written: 25 - 20 = 5 eggs and 25 - 10 = 15 shrimps. The
    // potato that was tapped without being needed keeps its 25.
    EXPECT_EQ(savedStock(player, Ingredient::kEgg), 5);
    EXPECT_EQ(savedStock(player, Ingredient::kShrimp), 15);
    EXPECT_EQ(savedStock(player, Ingredient::kPotato), 25);
    EXPECT_EQ(player.saved("cai4_zhizuo"), 1);
    EXPECT_EQ(player.saved("cai4_open_effect"), 1);
}

TEST(Warehouse, AnEmptyDishLeadsThroughItsRecipeAndBackToTheBar) {
    Cook cook{afterTutorial()};
    cook.enter(CURRENTSCENE::kRestaurant);
    goAndCook(cook, Dish::kButterPotato);
    cook.finishDish();
    cook.wait(0.6);
    cook.tap("jixu");
    cook.waitForScene();
    EXPECT_EQ(portionsSeen(cook, Dish::kButterPotato), 5);
    cook.wait(0.6);
    cook.gallery("restaurant/portions_announced");
    // The announcement has no name to look up here, so it is taken as the last child beside can.
    // Anything added there after it would break this lookup.
    const Node& news = *cook.node("can").parent()->children().back();
    EXPECT_EQ(news.child<Label>("num").text(), "5");
}

TEST(Warehouse, ADishLeadsToItsRecipe) {
    const std::pair<Dish, CURRENTSCENE> recipes[] = {{Dish::kButterPotato, CURRENTSCENE::kButterPotato},
                                                     {Dish::kSteak, CURRENTSCENE::kSteak},
                                                     {Dish::kAppleJuice, CURRENTSCENE::kFruitJuice},
                                                     {Dish::kGrapeJuice, CURRENTSCENE::kFruitJuice}};
    // Both juices share one recipe scene, so the scene alone does not tell which of the two was
    // brought.
    for (const auto& [dish, recipe] : recipes) {
        // A second cooking, and a third with the quick way declined.
        for (const int cookedBefore : {1, 2}) {
            const std::string count = "cai" + std::to_string(idOf(dish)) + "_zhizuo";
            Player player{afterTutorial(withStock(20, withOnMenu(dish, {{count, cookedBefore}})))};
            player.enter(CURRENTSCENE::kRestaurant);
            goAndCook(player, dish);
            EXPECT_EQ(currentScene(), recipe);
            // The panel's sound tells the two rounds apart: with one earlier cooking it is
            // expected 1 - 1 = 0 times, with two earlier cookings 2 - 1 = 1 time.
            EXPECT_EQ(player.heard("caidanchu.mp3"), cookedBefore - 1) << "the quick-cook panel's opening";
        }
    }
}

TEST(Warehouse, AShortIngredientLeadsToWhereItComesFrom) {
    struct Case {
        Dish dish;
        Ingredient ingredient;
        const char* picture;
        CURRENTSCENE place;
    };
    for (const Case& each : {Case{Dish::kSteak, Ingredient::kBroccoli, "nongchang", CURRENTSCENE::kFarm},
                             Case{Dish::kFriedShrimp, Ingredient::kShrimp, "muchang", CURRENTSCENE::kRanch},
                             Case{Dish::kHamburger, Ingredient::kMilk, "muchang", CURRENTSCENE::kRanch}}) {
        // A stock of 9 is too little for the ingredient tapped below, so the tap opens the panel
        // that offers the trip instead of ticking the need.
        Player player{afterTutorial(withStock(9, withOnMenu(each.dish)))};
        fetch(player, each.dish);
        const std::vector<Ingredient> needs = needsSeen(player);
        // Declining has to come first, because accepting leaves the warehouse. The check at the
        // top of the second round then proves that declining left the needs as they were.
        for (const char* answer : {"kuang/quxiao", "kuang/queding"}) {
            EXPECT_EQ(needsSeen(player), needs);
            tapStock(player, each.ingredient);
            player.wait(0.6);
            player.gallery(std::string("warehouse/go_to_") + each.picture);
            EXPECT_TRUE(player.find(std::string("kuang/") + each.picture));
            player.tap(answer);
            player.wait(0.55);
            EXPECT_FALSE(player.sees<CangKuQianWangView>());
        }
        EXPECT_EQ(currentScene(), each.place);
    }
}

TEST(Warehouse, TheThirdCookingCanBeSkippedForAWholeVideo) {
    Player player{afterTutorial({{"cai1_zhizuo", 2}}), {.video = HostScript::Video::kClosedEarly}};
    fetch(player, Dish::kButterPotato);
    tickNeeds(player);
    player.tap("zhizuo/zhizuo");
    player.wait(0.6);
    player.gallery("warehouse/quick_cook");
    // The ingredients are already paid for when the quick-cook panel appears, before the player
    // has chosen how to go on.
    EXPECT_EQ(savedStock(player, Ingredient::kPotato), 0);
    player.tap("shipin");
    player.wait(2);
    // A video closed early must leave the panel open and give no portions. This is an ASSERT
    // because the rest of the test taps the same panel again.
    ASSERT_TRUE(player.sees<CangKuKuaiSuView>());
    EXPECT_EQ(player.saved("cai1_num"), 0);

    player.host().script.video = HostScript::Video::kWatched;
    player.tap("shipin");
    player.wait(1);
    player.waitForScene();
    EXPECT_EQ(portionsSeen(player, Dish::kButterPotato), 5);
}

TEST(Warehouse, TheCookButtonKeepsOnePulse) {
    Player player{afterTutorial()};
    fetch(player, Dish::kButterPotato);
    tickNeeds(player);
    // These taps come after tickNeeds, when the button is already there and moving. They must not
    // stack further actions on it, so the count below stays at 1.
    for (int i = 0; i < 3; ++i) tapStock(player, Ingredient::kCarrot);
    EXPECT_EQ(player.heard("wancheng.mp3"), 4);
    EXPECT_EQ(stage().actions().countOn(player.node("zhizuo/zhizuo")), 1);
}

TEST(Warehouse, WithoutADishItOnlyShowsWhatIsUnlocked) {
    Player player{afterTutorial({{"dengji", 1}})};
    player.enter(CURRENTSCENE::kWarehouse);
    player.gallery("warehouse/stock");
    EXPECT_EQ(stockSeen(player, Ingredient::kPotato), "20");
    // At dengji 1 the onion is open and the lettuce is not. An ingredient shows either its cailiao
    // node or its suo node, so the two visibilities are checked as opposites.
    for (const auto& [ingredient, locked] :
         {std::pair{Ingredient::kOnion, false}, {Ingredient::kLettuce, true}}) {
        EXPECT_EQ(player.node("suo").findByTag(idOf(ingredient))->visible(), locked);
        EXPECT_EQ(player.node("cailiao").findByTag(idOf(ingredient))->visible(), !locked);
    }
    tapStock(player, Ingredient::kPotato);
    EXPECT_EQ(player.heard("doudou.mp3"), 0);
}

TEST(Warehouse, TheSellingPanelSellsNoMoreThanIsInStock) {
    Player player{afterTutorial({{"jinbi", 0}, {"dengji", 3}, {"cailiao1_num", 2}})};
    player.enter(CURRENTSCENE::kWarehouse);
    player.sees<CangKuView>()->addChuShou();
    const auto press = [&](Ingredient ingredient, const char* button, int times) {
        for (int i = 0; i < times; ++i) {
            player.tap(player.node("chushou/shu").findByTag(idOf(ingredient))->child(button));
            player.wait(0.35);
        }
    };
    // Potatoes are limited by the stock of 2, so the third jia adds nothing. For eggs the count
    // must stop at 0 on the first jian and then run 0, 2, 1. Had it gone to -1, it would end at 0
    // and no egg would be sold.
    press(Ingredient::kPotato, "jia", 3);
    press(Ingredient::kEgg, "jian", 1);
    press(Ingredient::kEgg, "jia", 2);
    press(Ingredient::kEgg, "jian", 1);
    player.gallery("warehouse/selling");
    // The second confirmation must sell nothing more: two potatoes and one egg bring 15 coins in
    // total, once.
    for (int i = 0; i < 2; ++i) player.tap("chushou/queding");
    EXPECT_EQ(player.saved("jinbi"), 15);
    EXPECT_EQ(savedStock(player, Ingredient::kEgg), 9);
    EXPECT_EQ(stockSeen(player, Ingredient::kPotato), "0");
    player.tap("chushou/quxiao");
    EXPECT_FALSE(player.find("chushou"));
}

}  // namespace
}  // namespace tansyfold
