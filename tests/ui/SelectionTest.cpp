/*
 * Drags on and around a framed sticker and checks how it moves, turns, scales and disappears. The
 * fixture frames the sticker before each test, and the frame manager is a shared instance that
 * holds one frame at a time.
 */
#include <gtest/gtest.h>

#include "game/ui/selection/SelectOperateManager.h"
#include "ui/Props.h"

namespace tansyfold {
namespace {

struct Selection : testing::Test {
    BlankStage player;
    Node& board = player.put<Node>();
    // A handle, because a drag out of bounds destroys the sticker.
    Handle<Node> sticker = addProp(board, "sticker", {400, 300});
    SelectOperateManager& frames = SelectOperateManager::getInstance();

    Selection() { frames.addSelectOperate(*sticker, {100, 100}, {900, 600}); }
};

TEST_F(Selection, ADragOnTheNodeMovesItAndOneOutOfBoundsThrowsItAway) {
    player.drag({400, 300}, {600, 400});
    EXPECT_EQ(sticker->position(), (Vec2{600, 400}));
    player.down({600, 400});
    player.glide({900, 400});
    // Coming back inside does not save the sticker: it is hidden once it has been out, and
    // destroyed when the finger lifts.
    player.glide({600, 400});
    EXPECT_FALSE(sticker->visible());
    player.up();
    EXPECT_FALSE(sticker);
    frames.removeSelectOperate();
}

TEST_F(Selection, ADragAroundItTurnsAndScalesItWithinLimits) {
    player.down({500, 200});
    // Turn and scale are measured from the centre (400, 300), where the drag starts at a distance
    // of 141. At (250, 150) the distance is 212, a ratio of 1.5. The next ratio is 3 and is held
    // to 2; the last is 0.1 and is held to 0.5.
    const struct {
        Vec2 finger;
        float rotation;
        float scale;
    } kPoses[] = {{{250, 150}, 90, 1.5f}, {{100, 600}, 180, 2}, {{410, 310}, 270, 0.5f}};
    for (const auto& pose : kPoses) {
        player.move(pose.finger);
        EXPECT_NEAR(sticker->rotation(), pose.rotation, 0.01);
        EXPECT_FLOAT_EQ(sticker->scale().x, pose.scale);
    }
    EXPECT_EQ(sticker->position(), (Vec2{400, 300}));
}

TEST_F(Selection, ThereIsOneFrameAndATapDismissesIt) {
    Node& other = addProp(board, "other", {700, 300});
    frames.addSelectOperateNoMove(other);
    EXPECT_EQ(sticker->childCount(), 0);
    player.drag({700, 300}, {800, 300});
    EXPECT_EQ(other.position(), (Vec2{700, 300}));
    EXPECT_EQ(other.scale().x, 1) << "a drag from its very centre gives no ratio";
    EXPECT_EQ(other.childCount(), 1);
    player.tap(Vec2{50, 50});
    EXPECT_EQ(other.childCount(), 0);
}

}  // namespace
}  // namespace tansyfold
