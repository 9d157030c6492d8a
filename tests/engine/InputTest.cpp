/*
 * Checks who gets a touch and in what order, using listeners that write each event into one shared
 * string. A listener adds its name and a letter, so a whole exchange can be compared as text, for
 * example "Ab Ae " for a press and a lift. Some tests feed the input directly with numbered
 * fingers, others go through the rig. The last test leaves touches aside and checks when posted
 * calls run and when saved values are written.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "player/Rig.h"

namespace tansyfold {
namespace {

/// Writes what it is told into a shared trace, as "<name><b|m|e|l> ".
class Listener : public Node {
public:
    Listener(std::string& trace, const char* name, bool claims) : trace_(trace), claims_(claims) {
        setName(name);
        setTouchEnabled(true);
    }

    // The note is written before the answer is given, so a refused touch leaves a trace too. Even
    // a claiming listener refuses from x = 500 on, which lets a test place a finger that nobody
    // holds.
    bool onTouchBegan(const Touch& touch) override {
        note('b');
        if (whenAsked) whenAsked();
        return claims_ && touch.location.x < 500;
    }
    void onTouchMoved(const Touch&) override { note('m'); }
    void onTouchEnded(const Touch&) override { note('e'); }
    void onTouchLost(const Touch&) override { note('l'); }

    std::function<void()> whenAsked;

private:
    void note(char event) { trace_ += name() + event + ' '; }

    std::string& trace_;
    bool claims_;
};

/// A stage whose listeners write down the touches they get.
class Touches : public testing::Test {
protected:
    Listener& listener(const char* name, bool claims = true) {
        return stage().root().add<Listener>(trace, name, claims);
    }
    // Runs one frame and hands over what was written since the last call, leaving the trace empty
    // for the next one.
    std::string nextFrame() {
        rig.frame();
        return std::exchange(trace, "");
    }

    std::string trace;
    Rig rig;
    Input& input = stage().input();
};

// None of them claims, so the touch passes through the whole list. Lower priority numbers come
// first, F with -4 and then A with -3. The rest go against the drawing order: B has the higher z,
// E lies over its parent C, and D with -1 lies under it. Being hidden does not take E out.
TEST_F(Touches, AreOfferedByPriorityAndThenFromTheTopDown) {
    listener("A", false).setTouchPriority(-3);
    listener("B", false).setZ(1);
    Listener& parent = listener("C", false);
    parent.addChild(makeNode<Listener>(trace, "D", false), -1);
    parent.add<Listener>(trace, "E", false).setVisible(false);
    listener("F", false).setTouchPriority(-4);
    input.press(0, {});
    EXPECT_EQ(nextFrame(), "Fb Ab Bb Eb Cb Db ");
}

TEST_F(Touches, FollowOneClaimedFingerAndIgnoreARestingPalm) {
    listener("A");
    input.press(7, {900, 0});  // not claimed
    input.press(1, {});
    // While finger 1 is held, a second one is not even offered, so there are two entries from
    // three presses.
    input.press(2, {});
    input.move(2, {5, 5});
    input.move(7, {5, 5});
    input.lift(2, {});
    input.lift(7, {});
    EXPECT_EQ(nextFrame(), "Ab Ab ");
    input.lift(1, {});
    EXPECT_EQ(nextFrame(), "Ae ");
}

TEST_F(Touches, MoveAtMostOnceAFrameAndOnlyWithMotionAndAPress) {
    listener("A");
    input.move(0, {1, 1});
    input.press(0, {1, 1});
    input.move(0, {1, 1});
    EXPECT_EQ(nextFrame(), "Ab ");
    // The three moves melt into one, delivered ahead of the lift so that the order of events
    // holds. The move after the new press waits for the next frame.
    for (const float x : {2.f, 3.f, 4.f}) input.move(0, {x, 1});
    input.lift(0, {4, 1});
    input.press(0, {});
    input.move(0, {9, 9});
    EXPECT_EQ(nextFrame(), "Am Ae Ab ");
    EXPECT_EQ(nextFrame(), "Am ");
    EXPECT_EQ(nextFrame(), "");
}

TEST_F(Touches, StayWithTheirClaimerUnderANewPanelAndThroughAPause) {
    Listener& claimer = listener("A");
    rig.down({});
    // B would be asked before A for a new touch, but the claim was settled at the press, so B
    // hears nothing. Pausing the claimer does not cut it off either, and a cancelled touch reaches
    // it as an ordinary end.
    listener("B").setTouchPriority(-3);
    claimer.setPaused(true);
    rig.move({1, 1});
    input.cancel();
    EXPECT_EQ(nextFrame(), "Ab Am Ae ");
}

TEST_F(Touches, EndWhenTheGameGoesToTheBackground) {
    listener("A");
    rig.down({});
    // The end has to arrive during suspend() itself, as the trace is read without another frame.
    stage().suspend();
    EXPECT_EQ(trace, "Ab Ae ");
}

TEST_F(Touches, SurviveListenersChangingDuringDispatch) {
    Listener& bottom = listener("A");
    Listener& switchedOff = listener("B");
    Listener& removed = listener("C");
    Listener& top = listener("D", false);
    top.whenAsked = [&] {
        // The listener takes itself away inside its own callback and still has to return from
        // onTouchBegan, which reads claims_, so it must outlive the call. C and B are passed over,
        // and E arrives too late to be asked about this touch.
        top.remove();
        removed.remove();
        switchedOff.setTouchEnabled(false);
        listener("E");
    };
    rig.down({});
    // A claimer that is switched off is told that it lost the touch, and gets neither the move nor
    // the lift that follow.
    bottom.setTouchEnabled(false);
    rig.move({1, 1});
    rig.up();
    EXPECT_EQ(trace, "Db Ab Al ");
}

TEST(Frames, DeliverWhatIsPostedLaterAndCommitTheirWritesTogether) {
    Rig rig;
    stage().post([&rig] {
        stage().store().setInt("coins", 5);
        // Nothing is written in the middle of a call. Both values arrive together after the frame,
        // so a purchase cannot be saved without its price.
        EXPECT_TRUE(rig.allSaved().empty());
        stage().store().setBool("bought", true);
        // A call posted from a posted call runs in the next frame, so coins are still 5 after the
        // first.
        stage().post([] { stage().store().setInt("coins", 6); });
    });
    rig.frame();
    EXPECT_EQ(rig.allSaved(), (SavedValues{{"bought", 1}, {"coins", 5}}));
    rig.frame();
    EXPECT_EQ(rig.saved("coins"), 6);
}

}  // namespace
}  // namespace tansyfold
