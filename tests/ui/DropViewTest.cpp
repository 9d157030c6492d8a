/*
 * Drags an item of a small DropView over a blank stage and checks what can be seen during the
 * drag, on the flight home and after it. The view passes its touches on to onDropBegin, onDropMove
 * and onDropEnd, while the tests move the finger, let game time pass and look nodes up by name.
 */
#include <gtest/gtest.h>

#include "game/shell/EffectLayer.h"
#include "game/ui/DropView.h"
#include "game/ui/HeadManager.h"
#include "ui/Props.h"

namespace tansyfold {
namespace {

constexpr Vec2 kHome{300, 300};
constexpr Vec2 kAway{700, 400};

/// A view with one thing to drag.
class Shelf : public DropView {
public:
    // Both props have tag 1. Only the item is given to setDropNode, yet a drag is expected to hide
    // the shadow along with it.
    Sprite& shadow = addProp(*this, "yingzi", kHome, 1);
    Sprite& item = addProp(*this, "item", kHome, 1);
    int drags = 0;

    bool onTouchBegan(const Touch& touch) override {
        if (!getIsClickNode(item, touch.location)) return false;
        ++drags;
        setDropNode(&item);
        onDropBegin(touch, {.angle = -90, .trail = true});
        return true;
    }
    void onTouchMoved(const Touch& touch) override { onDropMove(touch); }
    void onTouchEnded(const Touch& touch) override { onDropEnd(touch); }
};

struct Dragging : testing::Test {
    BlankStage player;
    Handle<Shelf> shelf = player.put<Shelf>();

    void pickUp() {
        player.down(kHome);
        player.glide(kAway);
    }
};

TEST_F(Dragging, ACopyFollowsTheFingerAndFliesHome) {
    addProp(shelf->item, "lid", {10, 20});
    HeadManager::addMoveHead(kHome, kAway);
    pickUp();
    player.wait(0.5);
    const Node& copy = player.node("drop_view");
    EXPECT_EQ(copy.position(), kAway);
    EXPECT_FLOAT_EQ(copy.scale().x, 1.2f);
    EXPECT_FLOAT_EQ(copy.rotation(), -90);
    EXPECT_EQ(copy.child("lid").position(), (Vec2{10, 20}));
    EXPECT_FALSE(player.find("item") || player.find("yingzi") || player.find("move_head"));

    player.up();
    player.wait(0.15);
    // Halfway from (700, 400) to (300, 300) is (500, 350); the slack of 30 allows for the exact
    // moment of the last frame.
    EXPECT_TRUE(near(copy.position(), mix(kAway, kHome, 0.5f), 30));
    EXPECT_FALSE(player.find("item"));
    player.wait(0.2);
    EXPECT_TRUE(player.find("item") && player.find("yingzi") && player.find("move_head"));
    EXPECT_FALSE(player.find("drop_view"));
    EXPECT_FALSE(shelf->getDropNode());
}

TEST_F(Dragging, NothingElseStartsUntilTheCopyIsHome) {
    Shelf& other = player.put<Shelf>();
    // Puts the second item at x 800, well clear of the first one at 300.
    other.setX(500);
    pickUp();
    player.up();
    player.tap(other.item);
    EXPECT_EQ(other.drags, 0);
    player.wait(0.3);
    player.tap(other.item);
    EXPECT_EQ(other.drags, 1);
}

TEST_F(Dragging, TheCopyOfAUsedItemLeavesToTheLeft) {
    pickUp();
    // An item at opacity 0 when the finger lifts counts as used, so its copy does not fly home.
    shelf->item.setOpacity(0);
    player.up();
    player.wait(0.25);
    EXPECT_LT(player.node("drop_view").position().x, 0);
    EXPECT_EQ(player.node("drop_view").position().y, kAway.y);
}

TEST_F(Dragging, ItSimplyEndsWhenItsCopyIsTakenAway) {
    pickUp();
    EffectLayer::getInstance().removeChildren();
    player.glide(kHome);
    player.up();
    EXPECT_TRUE(player.find("item"));
    pickUp();
    EXPECT_EQ(shelf->drags, 2);
}

TEST_F(Dragging, ItSimplyEndsWhenItsViewGoes) {
    // In the first round the view goes while the finger is still down, in the second while the
    // copy is flying. A new view then replaces it, as the handle no longer leads to one.
    for (const bool lifted : {false, true}) {
        pickUp();
        if (lifted) player.up();
        shelf->remove();
        if (!lifted) player.up();
        player.wait(0.5);
        EXPECT_EQ(EffectLayer::getInstance().childCount(), 0);
        shelf = player.put<Shelf>();
    }
}

}  // namespace
}  // namespace tansyfold
