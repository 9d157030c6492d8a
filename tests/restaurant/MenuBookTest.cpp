/*
 * Tests the restaurant's menu book, both at rest and in the middle of a turn. One test reads each
 * open double page and checks its order and its locks; the other follows the turns frame by frame
 * and checks what the moving leaf shows. Turns take time, so the tests either wait them out or
 * follow them to the end before they rely on the next tap.
 */
#include <gmock/gmock.h>

#include "engine/nodes/Sprite.h"
#include "game/restaurant/menu/CaiDanView.h"
#include "restaurant/Kitchens.h"

namespace tansyfold {
namespace {

using testing::ElementsAre;

/// The dishes of the open double page; a locked one counts as negative.
std::vector<int> dishesSeen(const Player& player) {
    std::vector<int> dishes;
    for (const Node* dish : player.findAll("cai")) {
        // Putting each dish in front reverses the order in which the nodes are found. Any child on
        // a dish is taken for its lock, so 6 with a child becomes -6.
        dishes.insert(dishes.begin(), dish->childCount() > 0 ? -dish->tag() : dish->tag());
    }
    return dishes;
}

void turn(Player& player, const char* button) {
    player.tap(button);
    player.wait(0.55);
}

TEST(MenuBook, TurnsThroughItsThreePagesWithLocksByLevel) {
    for (const Size window : {kPlainWindow, kWideWindow, kSquatWindow}) {
        Player player{afterTutorial({{"dengji", 3}}, window)};
        player.enter(CURRENTSCENE::kRestaurant);
        turn(player, "caidan");
        turn(player, "shangyiye");
        player.gallery("menu_book/page_1");
        EXPECT_THAT(dishesSeen(player), ElementsAre(1, 2, 3, 4));

        player.tap("xiayiye");
        // After 0.15 seconds the leaf is still moving, so the next tap must not count: the book
        // ends on page 2, not 3.
        player.wait(0.15);
        player.gallery("menu_book/turning");
        turn(player, "xiayiye");
        player.gallery("menu_book/page_2");
        EXPECT_THAT(dishesSeen(player), ElementsAre(5, -6, -7, 8)) << "a tap during a turn is lost";

        // Twice forward from page 2 must still end on page 3, the last one.
        turn(player, "xiayiye");
        turn(player, "xiayiye");
        player.gallery("menu_book/page_3");
        EXPECT_THAT(dishesSeen(player), ElementsAre(9, -10, -11));
        turn(player, "shangyiye");
        EXPECT_THAT(dishesSeen(player), ElementsAre(5, -6, -7, 8));
        turn(player, "close");
        EXPECT_FALSE(player.sees<CaiDanView>());
    }
}

TEST(MenuBook, ATurningLeafShowsTheRightDishesAndGivesNoLockedOneAway) {
    Player player{afterTutorial()};
    player.enter(CURRENTSCENE::kRestaurant);
    turn(player, "caidan");
    // The first dish on each side of the leaf, in the order seen. Page 1 has 3 and 4 on its right
    // and page 2 has 5 and 6 on its left, so the first turn forward shows 3, then 5.
    const std::pair<const char*, std::vector<int>> turns[] = {
        {"xiayiye", {3, 5}}, {"xiayiye", {7, 9}}, {"shangyiye", {9, 7}}, {"shangyiye", {5, 3}}};
    for (const auto& [button, frontAndBack] : turns) {
        player.tap(button);
        std::vector<int> firstOnLeaf;
        while (const Node* turning = player.find("fanye_animate")) {
            for (const Node* page : turning->children()) {
                if (!page->visible()) continue;
                const int first = page->childAt(1).tag();
                // The leaf's child 0 is left out of the record but is still checked for locks
                // below. A side that stays in view for many frames is noted once.
                if (page != &turning->childAt(0) && (firstOnLeaf.empty() || firstOnLeaf.back() != first)) {
                    firstOnLeaf.push_back(first);
                }
                if (first >= idOf(Dish::kCurryChicken)) {
                    ASSERT_THAT(page->childAt<Sprite>(1).pictureFile(), testing::HasSubstr("shangsuo"));
                }
            }
            player.frame();
        }
        EXPECT_EQ(firstOnLeaf, frontAndBack);
    }
}

}  // namespace
}  // namespace tansyfold
