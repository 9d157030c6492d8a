/*
 * Tests the running restaurant: customers arrive, are served and pay, days end, a level goes up,
 * and the room is decorated. The tests start from a prepared save, let game time pass, act through
 * taps and drags, and compare what is on the screen with what is saved. Many checks belong to a
 * set moment, so the waits are part of the test and cannot be changed freely. Serving and paying
 * are separate events, and several tests act in the gap between them.
 */
#include <gmock/gmock.h>

#include "engine/nodes/Sprite.h"
#include "game/progress/days/DayView.h"
#include "game/progress/food/CaiManager.h"
#include "game/restaurant/dining/CanTingView.h"
#include "game/restaurant/dining/GuKeView.h"
#include "restaurant/Kitchens.h"
#include "support/AtEveryWindow.h"
#include "support/Looking.h"
#include "support/Restaurant.h"

namespace tansyfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The figure on each chair, table by table; 0 for an empty one.
std::vector<int> seatedFigures(const Player& player) {
    std::vector<int> figures;
    for (const Node* chair : player.sees<CanTingView>()->chairs()) {
        const GuKeView* seated = GuKeView::seatedOn(*chair);
        figures.push_back(seated ? seated->customer().ren : 0);
    }
    return figures;
}

using RestaurantWindows = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(RestaurantWindows);

TEST_P(RestaurantWindows, CustomersFillTheTablesAreServedAndPay) {
    Player player{
        afterTutorial(withPortions(5, {{"dengji", 5}, {"jinbi", 0}, {"cunqianguan", 0}}), GetParam())};
    player.enter(CURRENTSCENE::kRestaurant);
    // By 11 seconds the first chair of each table is taken, and 15 seconds later the second one
    // too: figures 1 to 3, then 4 to 6.
    player.wait(11);
    player.gallery("restaurant/walking_in");
    EXPECT_THAT(seatedFigures(player), ElementsAre(1, 0, 2, 0, 3, 0));
    player.wait(15);
    EXPECT_THAT(seatedFigures(player), ElementsAre(1, 4, 2, 5, 3, 6));
    EXPECT_EQ(player.heard("QX/REN/jinru.mp3"), 6) << "nobody comes to a full restaurant";
    player.gallery("restaurant/full");

    // The dish is carried with the finger kept down, so the checks before `up` see the state while
    // it is still held.
    const Order order = ordersSeen(player).back();
    carryToTable(player, order);
    EXPECT_THAT(ordersSeen(player), SizeIs(5)) << "served before the finger lifts";
    EXPECT_EQ(portionsSeen(player, order.dish), 4);
    EXPECT_EQ(player.saved("cunqianguan"), 20);
    for (const Order& other : ordersSeen(player)) player.glide(other.table, 100);
    EXPECT_THAT(ordersSeen(player), SizeIs(5)) << "one drag serves once";
    player.up();
    player.gallery("restaurant/eating");
    EXPECT_EQ(player.saved("jinbi"), 0);

    ASSERT_TRUE(player.waitUntil([&] { return player.node("likai").childCount() > 0; }, 2));
    player.wait(0.15);
    player.gallery("restaurant/paying");
    EXPECT_EQ(player.saved("jinbi"), CaiManager::getInstance().getCai(order.dish).price);
    player.wait(4);
    // Six figures have been used, so whoever takes the freed chair is figure 1 again, while the
    // first one is still seated.
    EXPECT_THAT(seatedFigures(player), testing::Contains(1).Times(2)) << "the figures come round again";
}

TEST(Restaurant, TheWrongDishServesNobody) {
    Player player{afterTutorial(withPortions(1))};
    player.enter(CURRENTSCENE::kRestaurant);
    Order order = waitForOrder(player);
    // Keeps the table but swaps the dish for one that was not ordered, so the order must stay open
    // and the portion unspent.
    order.dish = order.dish == Dish::kButterPotato ? Dish::kPotatoSalad : Dish::kButterPotato;
    serve(player, order);
    EXPECT_THAT(ordersSeen(player), SizeIs(1));
    EXPECT_EQ(portionsSeen(player, order.dish), 1);

    // Fetches the true order again, as the copy above was altered. Serving it uses up the one
    // portion, and the tile's icon must change.
    order = waitForOrder(player);
    serve(player, order);
    EXPECT_THAT(dishTile(player, order.dish).child<Sprite>("icon").pictureFile(),
                testing::HasSubstr("/hui/"));
}

TEST(Restaurant, WaitingCustomersStayButOneLeftEatingNeverPays) {
    Player player{afterTutorial(withPortions(5, {{"jinbi", 0}}))};
    player.enter(CURRENTSCENE::kRestaurant);
    player.wait(6);
    serve(player, waitForOrder(player));
    player.tap("zhuui_view/cangku");
    player.waitForScene();
    // Forgets the sounds heard so far, so that the count below covers just the time after the
    // return.
    player.journal().events.clear();
    player.enter(CURRENTSCENE::kRestaurant);
    EXPECT_THAT(seatedFigures(player), ElementsAre(0, 0, 2, 0, 0, 0));
    EXPECT_EQ(player.heard("doudou.mp3"), 0);
    player.wait(5);
    EXPECT_EQ(player.saved("jinbi"), 0);
}

TEST(Restaurant, ADayEndsAfterTenCustomersAndTheNextHasANewMenu) {
    Player player{
        afterTutorial(withPortions(20, {{"dengji", 5}, {"cai3_open_effect", 1}, {"cai7_open_effect", 1}}))};
    player.enter(CURRENTSCENE::kRestaurant);
    const std::vector<Dish> firstMenu = menuSeen(player);
    serveCustomers(player, 10);
    // All ten have been served, but the day must not be counted yet; that is checked again once
    // its panel has been up.
    EXPECT_EQ(player.saved("day"), 0);
    player.waitFor<DayView>(3);
    player.wait(1);
    player.gallery("restaurant/day_over");
    player.wait(2.5);
    EXPECT_EQ(player.saved("day"), 1);
    EXPECT_NE(menuSeen(player), firstMenu);
    for (const Dish dish : menuSeen(player)) {
        // A dish whose `openEffect` is set carries no `new` mark, the others exactly one. The save
        // sets it for dishes 3 and 7.
        EXPECT_EQ(dishTile(player, dish).children("new").size(),
                  CaiManager::getInstance().getCai(dish).openEffect ? 0 : 1);
    }
    EXPECT_THAT(menuSeen(player), testing::Contains(waitForOrder(player).dish));
}

TEST(Restaurant, ADayIsCountedOnceWheneverThePlayerLeaves) {
    // While the last customer eats, as they walk out, and as the day's panel is about to open.
    for (const double secondsAfterServing : {0.5, 1.2, 1.7}) {
        SCOPED_TRACE(secondsAfterServing);
        Player player{afterTutorial(withPortions(20, {{"dengji", 5}}))};
        player.enter(CURRENTSCENE::kRestaurant);
        serveCustomers(player, 10);
        player.wait(secondsAfterServing);
        player.tap("zhuui_view/cangku");
        player.waitForScene();
        ASSERT_EQ(currentScene(), CURRENTSCENE::kWarehouse);
        player.enter(CURRENTSCENE::kRestaurant);
        // Waits until the restaurant is running again before the day is read: 0 would mean a lost
        // day, and 2 one counted twice.
        waitForOrder(player);
        EXPECT_EQ(player.saved("day"), 1);
    }
}

TEST(Restaurant, ADishCarriedIntoANewDayStaysThatDish) {
    Player player{afterTutorial(withPortions(20, {{"dengji", 5}}))};
    player.enter(CURRENTSCENE::kRestaurant);
    serveCustomers(player, 10);
    const std::vector<Dish> oldMenu = menuSeen(player);
    const int tile = 1;
    player.down(Player::centreOf(dishTile(player, oldMenu[tile])));
    // Long enough for the day to change and new customers to order, with the old dish still under
    // the finger.
    player.wait(30);
    const Dish successor = menuSeen(player)[tile];
    // If this tile kept its dish, the rest would prove nothing. The same goes for a new dish that
    // nobody orders, hence the count of `wantedAt`.
    ASSERT_NE(successor, oldMenu[tile]);
    const int portions = portionsSeen(player, successor);

    int wantedAt = 0;
    for (const Order& order : ordersSeen(player)) {
        if (order.dish != successor) continue;
        ++wantedAt;
        player.glide(order.table, 1000);
    }
    ASSERT_GT(wantedAt, 0);
    EXPECT_EQ(portionsSeen(player, successor), portions);
}

TEST(Restaurant, ALevelUpFreezesItAndStartsItAfreshAlsoUnderAHeldFinger) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        // The count starts at 4, and the next dish served brings the level up. After the restart
        // one more serving makes it 1, so it began again from 0.
        Player player{afterTutorial(withPortions(5, {{"liaoli", 4}, {"jinbi", 0}}))};
        player.enter(CURRENTSCENE::kRestaurant);
        player.wait(6);
        const Order order = waitForOrder(player);
        held ? carryToTable(player, order) : serve(player, order);
        // Without a held finger a second serving is tried as well; it must change nothing, and one
        // price is all that is paid.
        if (!held) serve(player, waitForOrder(player));
        player.wait(10);
        EXPECT_THAT(ordersSeen(player), SizeIs(1)) << "nobody else is served, and nobody comes";
        EXPECT_EQ(player.saved("jinbi"), CaiManager::getInstance().getCai(order.dish).price);
        player.gallery("restaurant/level_up");
        if (held) {
            // The held finger has to leave the table and lift before it can tap the button.
            player.glide({300, 300});
            player.up();
            player.wait(0.35);
        }

        player.tap("queding");
        player.wait(0.6);
        player.waitForScene();
        EXPECT_THAT(ordersSeen(player), IsEmpty());
        EXPECT_THAT(menuSeen(player),
                    ElementsAre(Dish::kButterPotato, Dish::kPotatoSalad, Dish::kCurryChicken));
        serveCustomers(player, 1);
        EXPECT_EQ(player.saved("liaoli"), 1);
        EXPECT_EQ(player.saved("day"), 0);
    }
}

TEST(Restaurant, DecorationsAreBoughtChosenAndKept) {
    Player player{afterTutorial(withPortions(3, {{"jinbi", 20000}, {"dengji", 2}}))};
    player.enter(CURRENTSCENE::kRestaurant);
    for (const int style : {2, 3}) {
        const std::string item = "icon/#" + std::to_string(style) + "/icon";
        player.tap("zhuangxiu");
        player.wait(0.6);
        for (const Node* tab : player.node("tool").children()) {
            player.tap(*tab);
            // This tap and the button buy the item, and the last tap chooses it. Each tab is gone
            // through for style 2 and then again for 3.
            player.tap(item);
            player.wait(0.6);
            player.tap("queding");
            player.wait(0.6);
            player.tap(item);
        }
        player.tap("close");
        player.wait(3);
        player.gallery("restaurant/style_" + std::to_string(style));
        EXPECT_EQ(pictureOf(player, "qiang"), numberedPicture("QX/CT/qiangmian/qiangmian_", style));
    }

    // After the relaunch the room is built from the save, which must hold the last choice, style
    // 3.
    player.relaunch();
    player.enter(CURRENTSCENE::kRestaurant);
    for (const char* name : {"penzai", "qiang", "diban", "ditan", "chuang", "yizi"}) {
        for (Node* each : player.findAll(name)) EXPECT_THAT(pictureOf(*each), testing::EndsWith("_3.png"));
    }
    EXPECT_EQ(pictureOf(player, "zhuozi"), "QX/CT/zhuozi/zhuozi_3.png");
    // The doors are all in the scene at once, and the tag decides which one shows.
    for (const Node* door : player.node("men").children()) EXPECT_EQ(door->visible(), door->tag() == 3);
}

}  // namespace
}  // namespace tansyfold
