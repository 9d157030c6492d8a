/*
 * Tests the tutorial as it runs through the restaurant, by following the ring that marks the next
 * tap. The step is held in a shared manager and, at checkpoints, in the save, so the tests look at
 * both. The helpers wait for the ring, tap it, or set a step before the scene is entered, which
 * lets a test start part of the way in.
 */
#include <gmock/gmock.h>

#include "game/progress/tutorial/XinShouManager.h"
#include "game/restaurant/menu/CaiDanView.h"
#include "restaurant/Kitchens.h"
#include "support/Looking.h"
#include "support/Restaurant.h"

namespace tansyfold {
namespace {

/// Waits for the tutorial's ring, and gives where it is.
Vec2 ring(Player& player, const std::string& picture = "") {
    player.waitForScene();
    if (!player.waitUntil([&] { return player.find("xinshou_quan"); })) throw PlayError("no ring comes");
    // The ring gets 0.6 seconds before its place is read, so that a tap does not aim at one that
    // has only just come.
    player.wait(0.6);
    if (!picture.empty()) player.gallery("lessons/" + picture);
    return player.node("xinshou_quan").worldPosition();
}

void tapRing(Player& player, const std::string& picture = "") {
    player.tap(ring(player, picture));
}

/// The steps between the checkpoints are not saved, so a test that begins at one must set it.
void enterRestaurantAt(Player& player, Lesson step) {
    // Set before entering, so that the scene opens at this step.
    XinShouManager::getInstance().setXinShouIndex(step);
    player.enter(CURRENTSCENE::kRestaurant);
}

void followRingsToTheCookButton(Player& player) {
    player.enter(CURRENTSCENE::kRestaurant);
    tapRing(player, "first_order");
    // This tile and the carrot below are tapped without waiting for a ring; the lesson must not be
    // upset by it, and the next ring still has to come.
    player.tap(dishTile(player, Dish::kPotatoSalad));
    tapRing(player, "first_dish");
    player.waitForScene();
    tapStock(player, Ingredient::kCarrot);
    tapRing(player, "potato");
    // A failure here ends this helper but not the test that called it.
    ASSERT_EQ(lesson(), Lesson::kTapCookFirstDish);
}

TEST(RestaurantLessons, TheFirstCheckpointIsSavedWithThePotatoesThatItTakes) {
    Player player{afterConsent()};
    followRingsToTheCookButton(player);
    // The finger is held down so that the save can be read before the tap is complete.
    player.down(ring(player, "cook"));
    EXPECT_EQ(player.saved("xinshou"), 0) << "ending the game now must not skip the first dish";
    player.up();
    EXPECT_EQ(currentScene(), CURRENTSCENE::kButterPotato);
    EXPECT_EQ(lesson(), Lesson::kCookingFirstDish);

    player.relaunch();
    player.enter(CURRENTSCENE::kRestaurant);
    EXPECT_EQ(waitForOrder(player).dish, Dish::kPotatoSalad);
    tapRing(player, "second_dish");
    tapRing(player, "missing_potato");
    ring(player);
    // The last ring was only waited for. This button is tapped instead, and another ring must
    // still lead on to the farm.
    player.tap("kuang/quxiao");
    tapRing(player, "go_to_farm");
    EXPECT_EQ(currentScene(), CURRENTSCENE::kFarm);
    EXPECT_EQ(lesson(), Lesson::kEnteringFarm);
}

TEST(RestaurantLessons, FollowingTheHandServesTheFirstCustomer) {
    for (const Size window : {kPlainWindow, kWideWindow, kSquatWindow}) {
        Player player{afterConsent({{"cai1_num", 5}}, window)};
        player.enter(CURRENTSCENE::kRestaurant);
        EXPECT_EQ(waitForOrder(player).dish, Dish::kButterPotato);
        // The first customer has ordered by now, so the step can be moved on past the cooking,
        // which this test skips.
        enterRestaurantAt(player, Lesson::kFinishingFirstDish);
        player.wait(7);
        EXPECT_THAT(ordersSeen(player), testing::SizeIs(1));

        player.drag(ring(player, "serve"), player.findAll("yizi#1").back()->worldPosition());
        EXPECT_EQ(player.saved("xinshou"), idOf(Lesson::kAwaitSecondCustomer));
        // Five portions less the one served.
        EXPECT_EQ(player.saved("cai1_num"), 4);
    }
}

TEST(RestaurantLessons, TheRingsLeadThroughTheSaladsFourNeeds) {
    Player player{afterConsent()};
    enterRestaurantAt(player, Lesson::kEnteringRestaurant);
    tapRing(player);
    for (int need = 0; need < 4; ++need) tapRing(player);
    tapRing(player, "cook_salad");
    EXPECT_EQ(currentScene(), CURRENTSCENE::kPotatoSalad);
    EXPECT_EQ(player.saved("xinshou"), idOf(Lesson::kTapTasks));
}

TEST(RestaurantLessons, TheMenuBookHoldsTheBarUntilItHasBeenOpenedAndClosed) {
    for (const bool impatient : {false, true}) {
        SCOPED_TRACE(impatient);
        Player player{afterTutorial({{"dengji", 1}, {"caidan_xinshou", idOf(MenuLesson::kNotStarted)}})};
        player.enter(CURRENTSCENE::kRestaurant);
        // Before the book has been opened, a tap on a dish must lead nowhere; the same tap at the
        // end opens the warehouse.
        player.tap(dishTile(player, Dish::kCurryChicken));
        EXPECT_EQ(currentScene(), CURRENTSCENE::kRestaurant);

        tapRing(player, "menu_book");
        if (impatient) {
            // Taps again at the same place without waiting for the next ring; the ring for closing
            // must come all the same.
            player.tap(player.finger());
        } else {
            tapRing(player, "new_dish");
            player.tap("xiayiye");
            EXPECT_FALSE(player.find("fanye_animate"));
        }
        tapRing(player, "close_book");
        player.wait(0.6);
        EXPECT_FALSE(player.sees<CaiDanView>());
        EXPECT_EQ(player.saved("caidan_xinshou"), idOf(MenuLesson::kFinished));
        player.tap(dishTile(player, Dish::kCurryChicken));
        EXPECT_EQ(currentScene(), CURRENTSCENE::kWarehouse);
    }
}

}  // namespace
}  // namespace tansyfold
