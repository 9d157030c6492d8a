/*
 * Plays the shop through taps: chognzhi opens the panel, a pack is tapped, and the saved stock and
 * coins are compared with fixed totals. In the restaurant the panel has to stay until it is closed
 * by hand, while in the warehouse a purchase ends in a freshly built scene.
 */
#include <gtest/gtest.h>

#include "game/restaurant/shop/ChongZhiView.h"
#include "restaurant/Kitchens.h"

namespace tansyfold {
namespace {

void openShop(Player& player, CURRENTSCENE scene) {
    player.enter(scene);
    player.tap("chognzhi");
    player.wait(0.6);
}

TEST(Shop, EachPackGivesItsGoodsAndTheShopStaysOpen) {
    struct Case {
        const char* button;
        Size window;
        int broccoli, fish, coins;
    };
    // Fish starts at 80 and coins at 0, so the totals for shipin mean a gain of 2 fish and 200
    // coins. For qian2 and qian3 the fish total of 99 is a gain of 19.
    for (const Case& pack :
         {Case{"shipin", kPlainWindow, 2, 82, 200}, Case{"qian1", kPlainWindow, 30, 80, 1000},
          Case{"qian2", kWideWindow, 0, 99, 1000}, Case{"qian3", kSquatWindow, 30, 99, 3000}}) {
        SCOPED_TRACE(pack.button);
        Player player{afterTutorial({{"jinbi", 0}, {"cailiao8_num", 80}}, pack.window)};
        openShop(player, CURRENTSCENE::kRestaurant);
        player.gallery("shop/open");
        player.tap(pack.button);
        player.wait(1);
        player.tap(Vec2{5, 5});
        EXPECT_EQ(savedStock(player, Ingredient::kBroccoli), pack.broccoli);
        EXPECT_EQ(savedStock(player, Ingredient::kFish), pack.fish);
        EXPECT_EQ(player.saved("jinbi"), pack.coins);
        player.tap("close");
        player.wait(0.6);
        EXPECT_FALSE(player.sees<ChongZhiView>());
    }
}

TEST(Shop, InTheWarehouseAPackIsGivenOnceAndTheShelvesAreBuiltAnew) {
    Player player{afterTutorial({{"jinbi", 0}}), {.replies = {{HostCall::kGetLanguage, "1"}}}};
    openShop(player, CURRENTSCENE::kWarehouse);
    player.gallery("shop/chinese");
    const Handle<Node> oldShelves = player.node("cailiao");
    // The second tap follows with no wait between, and the pack must still pay once: 1000 coins,
    // not 2000.
    for (int i = 0; i < 2; ++i) player.tap("qian1");
    player.waitForScene();
    EXPECT_FALSE(player.sees<ChongZhiView>());
    EXPECT_FALSE(oldShelves);
    EXPECT_EQ(currentScene(), CURRENTSCENE::kWarehouse);
    EXPECT_EQ(player.saved("jinbi"), 1000);
}

}  // namespace
}  // namespace tansyfold
