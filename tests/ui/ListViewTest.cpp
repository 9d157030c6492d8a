/*
 * Fills a list with ten icons, shows four at a time and checks scrolling, marking, locked icons,
 * dragging out and closing. The list builds itself in onRun and keeps plain pointers to its icons,
 * so that the tests can tap them and read their counts after the list has taken them over. Waits
 * between the steps let slides and host answers finish.
 */
#include <gtest/gtest.h>

#include "game/ui/lists/ListView.h"
#include "ui/Props.h"

namespace tansyfold {
namespace {

constexpr Rect kArea{400, 100, 400, 400};

/// An icon that counts its taps.
struct Icon : ListIconView {
    void onClick(Vec2) override { ++taps; }
    int taps = 0;
};

/// Ten icons, in an area that shows four.
class Catalogue : public ListView {
public:
    explicit Catalogue(LIST_DIRECTION direction = LIST_DIRECTION::kVertical) : direction_(direction) {}

    std::vector<Icon*> icons;

private:
    void onRun() override {
        setUINode(&add<Node>());
        addProp(ui(), "bg", kArea.centre()).setSize(kArea.size());
        addProp(ui(), "jindu_tiao", {850, 300}).setSize({20, 400});
        addProp(ui(), "jindu", {850, 0});
        Node& area = addProp(ui(), "quyu", {kArea.x, kArea.y});
        // With a zero anchor the position is the corner (400, 100) of the area, whereas the
        // background above is placed by its centre.
        area.setAnchor({});
        area.setSize(kArea.size());

        std::vector<std::unique_ptr<ListIconView>> made;
        for (int i = 0; i < 10; ++i) {
            auto icon = makeNode<Icon>();
            icon->setIconName("icon_lu");  // number 3 of this name is locked
            // Icon 2 gets -1 in place of a number. Neither it nor the locked icon 3 may be dragged
            // out.
            icon->setIconNum(i == 2 ? -1 : i);
            icon->setIsClickFlag(ClickMark::kTurning);
            icon->addFile("ui/star.png", 1);
            // The pointer has to be taken before the move, which leaves icon empty.
            icons.push_back(icon.get());
            made.push_back(std::move(icon));
        }
        addIconView(std::move(made), direction_);
    }

    LIST_DIRECTION direction_;
};

bool inView(const Node* icon) {
    return kArea.contains(Player::centreOf(*icon));
}

TEST(List, OpensAtItsEndAndSlidesToItsStart) {
    for (const LIST_DIRECTION direction : {LIST_DIRECTION::kVertical, LIST_DIRECTION::kHorizontal}) {
        BlankStage player;
        auto& list = player.put<Catalogue>(direction);
        list.playEndSlideStart();
        // Four of ten fit, so the end shows icons 6 to 9 and the start 0 to 3. The neighbour just
        // outside is checked too.
        EXPECT_TRUE(inView(list.icons[9]) && inView(list.icons[6]) && !inView(list.icons[5]));
        player.wait(0.55);
        EXPECT_TRUE(inView(list.icons[0]) && inView(list.icons[3]) && !inView(list.icons[4]));
    }
}

TEST(List, ADragScrollsItAndItsThumbButTapsNothing) {
    BlankStage player;
    auto& list = player.put<Catalogue>();
    list.playEndSlideStart();
    player.wait(0.55);
    // The bar runs from 100 to 500. A thumb 60 high stops with its centre 30 from either end, at
    // 470 and at 130.
    EXPECT_EQ(list.ui("jindu").position().y, 470);
    // Icons are 100 apart, so there are 1000 - 400 = 600 units to scroll. Three drags of 360 ask
    // for more, and the list must still come to rest with icon 9 at 100 + 50 = 150.
    for (int i = 0; i < 3; ++i) player.drag({600, 120}, {600, 480});
    player.wait(1);
    EXPECT_TRUE(near(Player::centreOf(*list.icons[9]), {600, 150}));
    EXPECT_EQ(list.ui("jindu").position().y, 130);
    for (const Icon* icon : list.icons) EXPECT_EQ(icon->taps, 0);
}

TEST(List, ATapMovesTheMarkAndALockedIconWantsAVideoFirst) {
    BlankStage player;
    auto& list = player.put<Catalogue>();
    player.tap(*list.icons[0]);
    player.tap(*list.icons[1]);
    EXPECT_EQ(player.findAll("list_yes").size(), 1u);
    EXPECT_TRUE(list.icons[1]->find("list_yes"));

    Icon& locked = *list.icons[3];
    EXPECT_TRUE(locked.find("lock_rewardvideo"));
    // The first tap only asks for the video. Once the host has answered, the lock is gone and the
    // next tap counts, with no second video.
    player.tap(locked);
    player.wait(0.3);
    EXPECT_EQ(locked.taps, 0);
    EXPECT_FALSE(locked.find("lock_rewardvideo"));
    player.tap(locked);
    EXPECT_EQ(locked.taps, 1);
    EXPECT_EQ(player.asked(HostCall::kShowRewardVideo), 1);
}

TEST(List, OnlyAFreeIconPulledFarEnoughComesOut) {
    const struct {
        bool allowed;
        int icon;
        float pull;
        // A pull has to be longer than 60: 61 brings the icon out and 60 does not. The other rows
        // pull 99, so only the ban, the missing number or the lock can hold the icon back.
        bool comesOut;
    } kCases[] = {{true, 0, 61, true},
                  {true, 0, 60, false},
                  {false, 0, 99, false},
                  {true, 2, 99, false},
                  {true, 3, 99, false}};
    for (const auto& each : kCases) {
        BlankStage player;
        auto& list = player.put<Catalogue>();
        list.setIsDroped(each.allowed);
        Icon& icon = *list.icons[each.icon];
        player.down(Player::centreOf(icon));
        player.glide(player.finger() - Vec2{each.pull, 0});
        EXPECT_EQ(player.find("drop_view") != nullptr, each.comesOut) << each.icon << " by " << each.pull;
        player.up();
        player.wait(0.35);
        EXPECT_TRUE(icon.visible());
        // A touch that became a drag must not count as a tap as well.
        EXPECT_FALSE(each.comesOut && icon.taps > 0);
    }
}

TEST(List, ATouchBesideItCanSendItAway) {
    BlankStage player;
    auto& list = player.put<Catalogue>();
    list.setIsClickClose(true);
    player.tap(Vec2{100, 100});
    player.wait(0.65);
    EXPECT_FALSE(list.visible());

    list.setListVisible(true);
    player.wait(0.3);
    // This tap comes 0.3 seconds into the slide and is ignored; the one after 0.6 seconds is the
    // one counted.
    player.tap(*list.icons[0]);
    player.wait(0.3);
    player.tap(*list.icons[0]);
    EXPECT_EQ(list.icons[0]->taps, 1) << "deaf while it slides";
}

}  // namespace
}  // namespace tansyfold
