/*
 * Runs actions on nodes of a bare stage and checks their timing frame by frame. The fixture
 * supplies one node and a counting action, so most tests put a count at the end of a chain and ask
 * in which frame it arrives. Time moves only when a test waits, steps a frame or hands the stage a
 * length in seconds, which makes exact comparisons possible. The later tests turn to stopping,
 * pausing, rotation and movement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/Actions.h"
#include "player/Rig.h"

namespace tansyfold {
namespace {

/// A stage with a node to run actions on, and a count of the calls they make.
class Actions : public testing::Test {
protected:
    Action count() {
        return call([this] { ++calls; });
    }

    // Members are built in the order they are declared, and the node and the input of a stage need
    // the rig to be there first.
    Rig rig;
    Node& node = stage().root().add<Node>();
    int calls = 0;
};

// An action given to a node off the stage does not lose its turn: it stays put for the whole
// second and runs in the first frame after the node is added, hidden or not.
TEST_F(Actions, WaitForTheStageAndRunOnHiddenNodes) {
    auto late = makeNode<Node>();
    late->setVisible(false);
    late->run(count());
    rig.wait(1);
    EXPECT_EQ(calls, 0);
    node.addChild(std::move(late));
    rig.frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, TakeTheirStartWhenTheyBeginAndEndExactlyOnTarget) {
    node.run(wait(0.5f) >>
             together(moveTo({0.1f, 333.3f}, 1, Ease::kBackOut), scaleTo(0.73f, 1), fadeTo(1, 1)));
    // The opacity changes after run() but before the fade begins. Halfway from 101 to 1 is 51,
    // which comes out only if the start is read when the fade begins.
    node.setOpacity(101);
    rig.wait(1);
    EXPECT_EQ(node.opacity(), 51);
    rig.wait(0.5);
    EXPECT_EQ(node.position(), (Vec2{0.1f, 333.3f}));
    // These compare floats exactly, so the last tick has to set the target itself and not a sum of
    // small steps.
    EXPECT_EQ(node.scale().x, 0.73f);
    EXPECT_EQ(node.opacity(), 1);
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Actions, CarryLeftOverTimeSoThatNothingDrifts) {
    // A hundred waits of 0.07 s make 7 s. If each wait ended on a whole frame and dropped the
    // rest, the error would add up a hundredfold.
    node.run(sequence(std::vector(100, wait(0.07f))) >> count());
    int rounds = 0;
    node.run(forever(wait(0.07f) >> call([&rounds] { ++rounds; })));
    rig.wait(7 - Rig::kFrame);
    EXPECT_EQ(calls, 0);
    rig.frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rounds, 100);
}

TEST_F(Actions, KeepTimeWhateverTheLengthsOfTheFrames) {
    // A round lasts as long as its longer branch, 0.03 + 0.12 = 0.15 s, and not the 0.1 s of the
    // other.
    node.run(forever(together(wait(0.03f) >> wait(0.12f), wait(0.1f)) >> count()));
    Random random(3);
    double time = 0;
    for (int frame = 0; frame < 5000; ++frame) {
        const double seconds = random.between(0, 0.1f);
        stage().frame(seconds);
        time += seconds;
        // The count is the number of whole rounds, so adding a half puts it within 0.5 of the true
        // quotient, with 0.01 left for rounding. At 0.4 s the quotient is 2.67 and the count 2,
        // and 2.5 lies 0.17 away.
        ASSERT_NEAR(calls + 0.5, time / 0.15, 0.51) << "after " << time << " s";
    }
}

TEST_F(Actions, StartedInOneFrameEndInOneFrame) {
    Node& later = stage().root().add<Node>();
    later.run(forever(wait(1)));
    // One wait is started from inside another node's action, the other from a posted call. Both
    // must count from the same moment, whichever way they were begun, so the first frame with a
    // count already shows two.
    node.run(call([&] { later.run(wait(0.3f) >> count()); }));
    stage().post([&] { node.run(wait(0.3f) >> count()); });
    ASSERT_TRUE(rig.waitUntil([this] { return calls > 0; }));
    EXPECT_EQ(calls, 2);
}

TEST_F(Actions, AWaitForADrawEndsInTheFrameAfterADrawSinceItBegan) {
    node.run(waitForDraw() >> count());
    rig.wait(1);
    EXPECT_EQ(calls, 0);
    stage().draw(Rect::of(kPlainWindow));
    node.run(waitForDraw() >> count());
    rig.frame();
    EXPECT_EQ(calls, 1) << "the second began after the draw";
    stage().draw(Rect::of(kPlainWindow));
    rig.frame();
    EXPECT_EQ(calls, 2);
}

// With a pause of zero, a repeat that used up left-over time would never leave the frame, so it is
// held to one round per frame.
TEST_F(Actions, ARepeatFiresOnItsFirstTickAndMakesOneRoundAFrame) {
    for (const float pause : {0.f, 0.001f, 0.01f}) {
        calls = 0;
        node.run(forever(count() >> wait(pause)));
        for (int frame = 1; frame <= 5; ++frame) {
            rig.frame();
            EXPECT_EQ(calls, frame) << "with a pause of " << pause;
        }
        // The repeat has no end of its own and would go on counting into the next pause.
        node.stopActions();
    }
}

TEST_F(Actions, StoppingFromInsideSparesChildrenAndWhatIsStartedAfterwards) {
    node.add<Node>().run(wait(1) >> count());
    node.run(wait(0.5f) >> moveTo({5, 5}, 0));
    node.run(call([this] {
                 // This stops the sequence it is part of, so hide() is never reached, and the move
                 // waiting on the same node is dropped too. The two counts come from the child's
                 // action and from the one started after the stop.
                 node.stopActions();
                 node.run(count());
             }) >>
             hide());
    rig.wait(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node.position(), Vec2{});
    EXPECT_TRUE(node.visible());
}

TEST_F(Actions, RotateToTakesTheShortWay) {
    struct Case {
        float from, to, turnedAtHalf;
    };
    // From 0 to 270 the short way is 90 backwards, so half the time gives -45. From 350 to 10 it
    // is 20 forwards, so half gives 10. A half turn goes forwards.
    for (const Case c : {Case{0, 180, 90}, {180, 360, 90}, {350, 10, 10}, {30, -90, -60}, {0, 270, -45}}) {
        node.setRotation(c.from);
        node.run(rotateTo(c.to, 1));
        rig.wait(0.5);
        // The remainder makes angles a full turn apart equal on the way, while the end must be the
        // very number that was asked for, 360 or -90 included.
        EXPECT_NEAR(std::remainder(node.rotation() - c.from - c.turnedAtHalf, 360), 0, 0.01) << c.from;
        rig.wait(0.5);
        EXPECT_EQ(node.rotation(), c.to);
    }
}

TEST_F(Actions, OverlappingRelativeMovesAddUp) {
    // The two moves share the time from 0.5 s to 1 s. Each has to add its own share to the
    // position rather than set it, or one would wipe out the other.
    node.run(moveBy({100, 0}, 1));
    node.run(wait(0.5f) >> moveBy({50, 30}, 1, Ease::kInOut));
    rig.wait(2);
    EXPECT_NEAR(node.position().x, 150, 0.01);
    EXPECT_NEAR(node.position().y, 30, 0.01);
}

TEST_F(Actions, ASplinePassesThroughItsPoints) {
    node.run(moveThrough({{0, 0}, {100, 50}, {0, 100}}, 2));
    rig.wait(1);
    EXPECT_NEAR((node.position() - Vec2{100, 50}).length(), 0, 0.01);
    rig.wait(1);
    EXPECT_EQ(node.position(), (Vec2{0, 100}));
}

TEST_F(Actions, HoldStillWhilePausedOrSuspendedAndNeverLeap) {
    Node& child = node.add<Node>();
    child.run(moveBy({100, 0}, 1));
    node.setPaused(true);
    rig.wait(1);
    node.setPaused(false);
    stage().suspend();
    rig.wait(1);
    stage().resume();
    // The move makes 100 units in a second, so ending at 10 means that this frame of 30 s was
    // counted as 0.1 s.
    stage().frame(30);
    EXPECT_NEAR(child.position().x, 10, 0.01);
}

}  // namespace
}  // namespace tansyfold
