/*
 * Cooks the hamburger by simulated touch and checks the grinder, the bowl that gives two lumps and
 * the pan where two patties are flipped and stacked. Each test builds its own BurgerCook, brings
 * it to a step or panel, and then drives a single finger by hand: down or pickUp, some moves, then
 * up or putDown. Several steps end only when the finger lifts, so the checks before and after a
 * putDown are not interchangeable. Waits are in seconds of play and decide whether a clip or a
 * slide is still running when the next touch comes.
 */
#include "game/recipes/hamburger/HanBao2View.h"
#include "game/recipes/hamburger/HanBao3View.h"
#include "game/recipes/hamburger/HanBaoJiaoRouView.h"
#include "game/shell/EffectLayer.h"
#include "support/AtEveryWindow.h"
#include "support/AtTheStove.h"

namespace tansyfold {
namespace {

using Bowl = HanBao2View;
using Pan = HanBao3View;

struct BurgerCook : Cook {
    explicit BurgerCook(Outset outset = afterTutorial()) : Cook(Dish::kHamburger, std::move(outset)) {}

    /// Keeps the spatula's blade moving over the pan.
    void hoverOverPan(int moves) {
        // The condition counts its own calls: given 240 it answers no 240 times and yes on the
        // 241st. It counts down this method's own copy of the number, which must not be negative.
        steer(centreOf(part("chao")), kSpatulaBlade, [&] { return moves-- == 0; });
    }
};

// Tags of both patties in the order tagsShown reports them; the vectors are compared element by
// element, so the order matters.
const std::vector kBoth{1, 2};

using HamburgerWindows = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(HamburgerWindows);

TEST_P(HamburgerWindows, IsCookedByTouchAlone) {
    BurgerCook cook{afterTutorial({}, GetParam())};
    cook.pictureEveryStep();
    cook.finishDish();
}

TEST(Hamburger, TheGrinderTurnsOnlyByItsCrankKeepsItsProgressAndClosesAtTheLift) {
    BurgerCook cook;
    cook.playToPanel<HanBaoJiaoRouView>();
    cook.wait(1);
    Node& crank = cook.part("kuang/yaogan");
    // The press starts on the progress bar and only then slides onto the crank. Such a finger has
    // not gripped the crank, so the progress has to stay at 0.
    cook.down(cook.at("jindu"));
    cook.glide(Cook::centreOf(crank));
    cook.up();
    EXPECT_EQ(cookingProgress(cook), 0);

    cook.scrub("kuang/yaogan", [&] { return cookingProgress(cook) > 0.495f; });
    // Near half way the crank has turned 500 degrees, which is reported less one full turn, as
    // 140.
    EXPECT_FLOAT_EQ(crank.rotation(), 500 - 360);
    EXPECT_NEAR(cook.part("kuang/rou").scale().x, 0.5f, 0.001f);
    EXPECT_NEAR(cook.part("kuang/roukuai").scale().x, 0.31f, 0.001f);

    cook.down(Cook::centreOf(crank));
    // This stops with the finger still down at the moment the progress reaches 1, so the next
    // small move can show that the crank is not frozen by being finished.
    cook.steer(cook.finger(), kCentre, [&] { return cookingProgress(cook) >= 1; });
    const float angle = crank.rotation();
    cook.move(cook.finger() + Vec2{5, 0});
    cook.wait(1);
    EXPECT_NE(crank.rotation(), angle) << "the empty grinder still turns";
    EXPECT_EQ(cook.part("kuang/roukuai").scale().x, 0);
    cook.up();
    // The panel gives way to the bowl only after the lift, so the bowl's step is looked for last.
    cook.reach(Bowl::kAskForPepper);
}

TEST(Hamburger, ALumpThatMissesTheHandGoesBackIntoTheBowl) {
    BurgerCook cook;
    // Each row holds the scale of the bowl's filling before a lump is taken and while it is held.
    // The second row starts at 0.7 because playTo has by then delivered the first lump for good.
    for (const auto& [step, before, after] :
         {std::tuple{Bowl::kTakeFirstLump, 1.f, 0.7f}, {Bowl::kTakeSecondLump, 0.7f, 0.f}}) {
        cook.playTo(step);
        cook.pickUp("wan");
        EXPECT_EQ(cook.part("wan/jiaoban2").scale().x, after);
        EXPECT_TRUE(cook.part("wan").visible());
        // Nothing has steered the lump to the hand, so letting go here is a miss and the filling
        // must regain its former scale.
        cook.putDown();
        EXPECT_EQ(cook.part("wan/jiaoban2").scale().x, before);
        EXPECT_EQ(cook.step(), step);
    }
    cook.playTo(Bowl::kEnd);
    EXPECT_EQ(cook.part("wan/jiaoban2").scale().x, 0);
    EXPECT_TRUE(cook.part("shou/zuo").worldBox().contains(cook.at("shou/rou/zuo3")))
        << "the second patty lies where the first one did";
}

TEST(Hamburger, ASpatulaHeldOverThePanFlipsEachPattyOnceAndThenDoesNothing) {
    BurgerCook cook;
    cook.playTo(Pan::kFlip);
    cook.pickUp("cailiao/muchan");
    // The 240 moves last beyond both flips, so the spatula is still over the pan when there is
    // nothing left to turn. The step must wait for the putDown all the same.
    cook.hoverOverPan(240);
    EXPECT_EQ(cook.tagsShown("chaoguo/roupai_shu"), kBoth);
    EXPECT_TRUE(cook.inHand() && cook.part("chaoguo").visible()) << "a third flip is playing";
    EXPECT_EQ(cook.step(), Pan::kFlip);
    cook.putDown();
    EXPECT_EQ(cook.step(), Pan::kFrySecondSide);
}

TEST(Hamburger, TheSpatulaWaitsWhereAFlipOrALiftHidItWhileTheFingerMovesOn) {
    BurgerCook cook;
    for (const GAME_STEP step : {Pan::kFlip, Pan::kStack}) {
        SCOPED_TRACE(step);
        cook.playTo(step);
        cook.wait(2.5);
        cook.pickUp("cailiao/muchan");
        expectToolToWaitForItsClip(cook, "chao", kSpatulaBlade);
        cook.putDown();
    }
    cook.finishDish();
}

TEST(Hamburger, APattyLetGoFallsBackIntoThePanAndAnEmptyPanGivesNoMore) {
    BurgerCook cook;
    cook.playTo(Pan::kStack);
    cook.wait(2.5);
    cook.pickUp("cailiao/muchan");
    dip(cook, "chao", kSpatulaBlade);
    cook.wait(0.5);
    // Patty 1 is on the spatula, so only tag 2 is left in the pan until the putDown returns the
    // other.
    EXPECT_EQ(cook.tagsShown("chaoguo/roupai_shu"), std::vector{2});
    cook.putDown();
    EXPECT_EQ(cook.tagsShown("chaoguo/roupai_shu"), kBoth);

    cook.pickUp("cailiao/muchan");
    // Each round lifts one patty and lays it on the bun, so two rounds empty the pan.
    for (int patty = 0; patty < 2; ++patty) {
        dip(cook, "chao", kSpatulaBlade);
        dip(cook, "chengpin/chengpin", kSpatulaBlade);
    }
    cook.hoverOverPan(120);
    // An assertion rather than an expectation, because the next line dereferences the tool. Its
    // first child must be hidden, as there is no patty left to carry.
    ASSERT_TRUE(cook.inHand());
    EXPECT_FALSE(cook.inHand()->childAt(0).visible());
    EXPECT_EQ(cook.tagsShown("chengpin/chengpin/roupai"), kBoth);
    cook.putDown();
    cook.finishDish();
}

TEST(Hamburger, TheSpatulaAndTheKetchupCanBeTakenBeforeTheirHandsAreDueAndGetThemWhenPutBack) {
    BurgerCook cook;
    for (const auto& [step, tool] :
         {std::pair{Pan::kStack, "cailiao/muchan"}, {Pan::kAskForKetchup, "cailiao/fanqie"}}) {
        SCOPED_TRACE(tool);
        cook.playTo(step);
        // Waits only until the tool has slid inside the window's right edge, which is before its
        // hand appears.
        cook.waitUntil([&] { return cook.at(tool).x < kPlainWindow.width; });
        ASSERT_FALSE(cook.find("tool_head"));
        cook.down(cook.at(tool));
        // Two seconds are enough for the hand to fall due while the tool is held; it must be held
        // back until the tool is home again.
        cook.wait(2);
        EXPECT_TRUE(cook.inHand());
        EXPECT_FALSE(cook.find("tool_head")) << "the hand would point at where the tool was";
        cook.putDown();
        EXPECT_TRUE(cook.handIsOn("tool_head", tool)) << "the child is left with no hint";
        cook.keep("_hand_after_an_early_take");

        cook.pickUp(tool);
        EXPECT_FALSE(cook.find("tool_head")) << "a take removes the hand";
        cook.putDown();
    }
}

TEST(Hamburger, TheKetchupSlidesInAlmostOpaqueAndIsWholeOnceInPlace) {
    BurgerCook cook;
    cook.playTo(Pan::kAskForKetchup);
    Node& ketchup = cook.part("cailiao/fanqie");
    ASSERT_GT(cook.at("cailiao/fanqie").x, kPlainWindow.width) << "it has arrived already";
    // Opacity one below full marks the slide, and each frame must show exactly that value until it
    // turns whole. The frame limit keeps a slide that never ends from hanging the test.
    for (int frames = 0; ketchup.opacity() != Node::kOpaque; ++frames) {
        ASSERT_EQ(ketchup.opacity(), Node::kOpaque - 1);
        ASSERT_LT(frames, 70) << "the slide takes a second";
        cook.frame();
    }
    const Vec2 arrived = ketchup.position();
    cook.wait(0.5);
    EXPECT_EQ(ketchup.position(), arrived) << "it is whole before it is in place";
}

TEST(Hamburger, ASpatulaLetGoUnderAClipStaysHiddenOnItsWayHome) {
    BurgerCook cook;
    // How long after the spatula vanished the finger is lifted: late in a flip, after a take and after a put.
    for (const auto& [step, tip, seconds] : {std::tuple{Pan::kFlip, "chao", 0.75},
                                             {Pan::kStack, "chao", 0.35},
                                             {Pan::kStack, "chengpin/chengpin", 0.35}}) {
        SCOPED_TRACE(step);
        SCOPED_TRACE(tip);
        cook.playTo(step);
        cook.wait(2.5);
        cook.pickUp("cailiao/muchan");
        // The tip is a plain character pointer here, so the view is needed to compare the text and
        // not the addresses.
        if (std::string_view(tip) != "chao") {
            dip(cook, "chao", kSpatulaBlade);
            // A put needs a loaded spatula, so the patty is lifted first and the test waits for
            // the clip to give the tool back.
            ASSERT_TRUE(cook.waitUntil([&] { return cook.inHand(); }, 2));
        }
        cook.steer(Cook::centreOf(cook.part(tip)), kSpatulaBlade, [&] { return !cook.inHand(); });
        // inHand finds nothing while the copy is hidden, so the copy is fetched by name from the
        // effect layer. The handle turns false once the node is gone, which ends the frame loop
        // below.
        const Handle<Node> copy = EffectLayer::getInstance().find(EffectLayer::kDraggedCopyName);
        ASSERT_TRUE(copy);
        cook.wait(seconds);
        cook.up();
        int shownFrames = 0;
        for (; copy; cook.frame()) shownFrames += copy->visible() ? 1 : 0;
        EXPECT_EQ(shownFrames, 0) << "the copy shows again after the finger is up";
    }
}

TEST(Hamburger, TheHandKeepsUpWithABunThatIsStillSlidingIn) {
    BurgerCook cook;
    cook.playTo(Pan::kStack);
    cook.down(cook.at("cailiao/muchan"));
    cook.wait(0.5);
    // The patty is lifted half a second after the take, while the bun is still moving, so a hand
    // placed once at the bun's old position would end up more than one unit off.
    cook.jumpTo("chao", kSpatulaBlade);
    ASSERT_FALSE(cook.inHand()) << "no patty has been lifted";
    cook.jiggle(120);
    EXPECT_NEAR(cook.node("tishiquan_head").worldPosition().x, cook.at("chengpin/chengpin").x, 1);
}

}  // namespace
}  // namespace tansyfold
