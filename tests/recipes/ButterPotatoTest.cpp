/*
 * Cooks the butter potato dish by touch and checks the moments where a hurried, idle or clumsy
 * finger could upset it. The recipe runs through three views, board, oven and plate, with a bacon
 * panel opened from the plate. A test plays on to the step it cares about, makes its own touches
 * there, then looks at the step, the sounds, the save or the hint hands. Where the recipe should
 * move on without another touch, the tests use reach instead of playTo.
 */
#include "game/cooking/gestures/Carry.h"
#include "game/cooking/gestures/DotPath.h"
#include "game/cooking/panels/ShiBaiView.h"
#include "game/progress/purchase/GouMaiView.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/recipes/butter_potato/HuangYouTuDou1View.h"
#include "game/recipes/butter_potato/HuangYouTuDou2View.h"
#include "game/recipes/butter_potato/HuangYouTuDou3View.h"
#include "game/recipes/butter_potato/HuangYouTuDouPeiGenView.h"
#include "support/AtEveryWindow.h"
#include "support/Cook.h"

namespace tansyfold {
namespace {

using Board = HuangYouTuDou1View;
using Oven = HuangYouTuDou2View;
using Plate = HuangYouTuDou3View;

// Fixes the dish and its picture name, and lets a test choose the starting save and how the host
// answers, such as a video that is closed early.
struct PotatoCook : Cook {
    explicit PotatoCook(Outset outset = afterTutorial(), HostScript script = {})
        : Cook(Dish::kButterPotato, "butter_potato", std::move(outset), std::move(script)) {}

    // Leaves the baked potato alone until the failure panel comes, then gives the panel a second
    // to settle before it is tapped.
    void burn() {
        playTo(Oven::kBaked);
        waitFor<ShiBaiView>();
        wait(1);
    }
    // Presses the skip and then confirms the purchase. It does not check that the purchase went
    // through, so the caller must wait and look at the step or the coins.
    void buySkip() {
        tap("tiaoguo");
        wait(1);
        tap("queding");
    }
};

using ButterPotatoWindows = AtEveryWindow;
// The alias gives the shared fixture a suite name of its own, and this line supplies the window
// sizes that GetParam returns. A TEST_P suite without an instantiation has no parameters to run
// with.
PLAY_AT_EVERY_WINDOW(ButterPotatoWindows);

TEST_P(ButterPotatoWindows, IsCookedByTouchAlone) {
    PotatoCook cook{afterTutorial({}, GetParam())};
    cook.pictureEveryStep();
    cook.finishDish();
}

TEST(ButterPotato, AHalfCutLineStartsAgainAndAFinishedOneStaysCut) {
    PotatoCook cook;
    cook.playTo(Board::kQuarter);
    Node& quarter = cook.part("pi/zhenban/tudou1/tudou3");
    const Vec2 whole = quarter.position();
    const Nodes lines = cook.view().nodes("pi/jindu/*");

    cook.pickUp("dao");
    cook.follow(*lines[0], Cook::kKnifeTip);
    cook.follow(*lines[1], Cook::kKnifeTip);
    // Only two dots of the third line are followed, so the lift leaves two lines cut and one
    // begun.
    cook.follow(*lines[2], Cook::kKnifeTip, 2);
    cook.putDown();
    EXPECT_EQ(cook.step(), Board::kQuarter);

    cook.pickUp("dao");
    EXPECT_EQ(cook.inHand()->rotation(), -90);
    // The first dot is due again, so the two dots followed earlier are forgotten.
    EXPECT_EQ(DotPath(*lines[2]).nextDot(), &lines[2]->childAt(0));
    cook.follow(*lines[2], Cook::kKnifeTip);
    cook.follow(*lines[3], Cook::kKnifeTip);
    cook.wait(1);
    EXPECT_EQ(cook.step(), Board::kQuarter) << "passes at the lift, not before";
    cook.putDown();
    EXPECT_EQ(cook.step(), Board::kTrayComes);
    // One cut sounds for each finished line. The first two are not followed again and the broken
    // one adds nothing, so the count is 4.
    EXPECT_EQ(cook.heard("qie.mp3"), 4);
    EXPECT_NEAR((quarter.position() - whole - Vec2{-20, 20}).length(), 0, 0.01);
}

TEST(ButterPotato, AMissedDragAndAnIdleKnifeChangeNothing) {
    PotatoCook cook;
    cook.pickUp("pi/panzi/tudou");
    // The lift is off the target, so the potato must go back and both stay on the plate.
    cook.glide(cook.finger() + Vec2{0, -100});
    cook.putDown();
    EXPECT_EQ(cook.findAll("panzi/tudou").size(), 2u);

    // The knife's turn has not come: it answers with a sound, stays out of the hand and leaves the
    // step alone. Playing on afterwards shows that nothing is stuck.
    cook.press("dao");
    EXPECT_EQ(cook.heard("cuowutishi.mp3"), 1);
    EXPECT_FALSE(cook.inHand());
    EXPECT_EQ(cook.step(), Board::kPeelFirst);
    cook.playTo(Board::kQuarter);
}

TEST(ButterPotato, ADoorPathKeepsItsDotsBetweenStrokesAndPassesOnce) {
    PotatoCook cook;
    cook.playTo(Oven::kShutDoor);
    Node& path = cook.part("jindu/jindu2");
    const Vec2 end = Cook::centreOf(*path.children().back());
    // A stroke that starts on the last dot must light nothing, or a child could finish the path
    // without following it.
    cook.drag(end, end + Vec2{10, 0}, 2);
    EXPECT_EQ(DotPath(path).nextDot(), &path.childAt(0)) << "dots light in order only";

    // Dots 0 to 2 are lit by this stroke. The next one starts at dot 3, so it completes the path
    // only if the first three stayed lit through the lift.
    cook.drag(Cook::centreOf(path.childAt(0)), Cook::centreOf(path.childAt(2)), 10);
    cook.down(Cook::centreOf(path.childAt(3)));
    cook.glide(end, 10);
    cook.steer(end, kCentre, [&] { return cook.step() == Oven::kSwitchOn; });
    // The finger rests on the last dot until the step changes. Passing the path a second time
    // would play the door sound again and spoil the count of 2.
    EXPECT_EQ(cook.heard("QX/CF/huangyoutudou/kaoxiangkai.mp3"), 2);
}

TEST(ButterPotato, BurnsAfterFourSecondsEvenWithAFingerOnTheSwitch) {
    PotatoCook cook;
    cook.playTo(Oven::kBaked);
    cook.down(Cook::centreOf(cook.part("kaiguan")));
    // Still baked at 3.9 seconds, and the panel must come within the next 0.5, which brackets the
    // burn at four seconds.
    cook.wait(3.9);
    EXPECT_EQ(cook.step(), Oven::kBaked);
    cook.waitFor<ShiBaiView>(0.5);
    cook.up();
    // The finger came down on the switch before the burn, so its lift afterwards must not count as
    // switching off in time.
    EXPECT_EQ(cook.step(), Oven::kBurnt);
    EXPECT_TRUE(cook.loops().empty());

    cook.wait(1);
    cook.gallery("butter_potato/spoilt");
    cook.tap("close");
    cook.waitForScene();
    // Closing the panel starts the recipe from its first step, with no portion saved.
    cook.reach(Board::kPeelFirst);
    EXPECT_EQ(cook.saved("cai1_num"), 0);
}

TEST(ButterPotato, ABurntBakeIsSkippedForAHundredCoins) {
    PotatoCook cook{afterTutorial({{"jinbi", 130}})};
    cook.burn();
    cook.keep("");  // Only a burnt bake shows the failure panel, so the play-through never pictures it.
    cook.buySkip();
    cook.reach(Plate::kAskForPepper);
    cook.finishDish();
    // 130 coins less the price of 100 leaves 30.
    EXPECT_EQ(cook.saved("jinbi"), 30);
}

TEST(ButterPotato, TooFewCoinsOrAVideoClosedEarlySkipNothing) {
    // One coin short of the price, so the purchase must fail by the smallest margin.
    PotatoCook cook{afterTutorial({{"jinbi", 99}}), {.video = HostScript::Video::kClosedEarly}};
    cook.burn();
    cook.tap("chongzhi");
    cook.wait(2);
    cook.buySkip();
    cook.wait(3);
    EXPECT_EQ(cook.step(), Oven::kBurnt);
    EXPECT_TRUE(cook.sees<ShiBaiView>());
    EXPECT_EQ(cook.saved("jinbi"), 99);
}

TEST(ButterPotato, OnceItsVideoIsWatchedTheSkipCannotBeBoughtAsWell) {
    PotatoCook cook{afterTutorial({{"jinbi", 500}})};
    cook.burn();
    cook.tap("chongzhi");
    // The second tap falls just after the video is asked for, while the failure panel may still be
    // there to take it. If it opened the purchase, the child could pay for a skip already earned.
    cook.wait(0.05);
    cook.tap("tiaoguo");
    EXPECT_FALSE(cook.sees<GouMaiView>());
    cook.reach(Plate::kAskForPepper);
    EXPECT_FALSE(cook.sees<ShiBaiView>());
    EXPECT_EQ(cook.saved("jinbi"), 500);
}

TEST(ButterPotato, TheOvenLessonPointsAtTheTimerThenAtTheSwitchAndNeverBurns) {
    PotatoCook cook;
    XinShouManager& tutorial = XinShouManager::getInstance();
    tutorial.setXinShouIndex(Lesson::kCookingFirstDish);
    cook.playTo(Oven::kBaked);
    // Far longer than the four seconds that burn a potato outside the lesson.
    cook.wait(10);
    EXPECT_EQ(cook.part("jindutiao/tou").position().x, 209);
    EXPECT_FALSE(cook.node("duihua4").worldBox().intersects(cook.part("kaiguan").worldBox()));
    cook.gallery("butter_potato/lesson_timer");

    cook.press("kaiguan");
    EXPECT_TRUE(tutorial.isAt(Lesson::kTapOvenSwitch));
    EXPECT_EQ(cook.step(), Oven::kBaked) << "the first touch only moves the ring";
    cook.wait(1);
    cook.gallery("butter_potato/lesson_switch");

    cook.playTo(Oven::kEnd);
    EXPECT_TRUE(tutorial.isAt(Lesson::kFinishingFirstDish));
}

TEST(ButterPotato, AKnifeSnatchedBeforeItsHintLeavesNoHandBehind) {
    PotatoCook cook;
    cook.playTo(Plate::kAskForBacon);
    cook.press("peigen");
    // Going by the half second checked in the next test, the hint is due while the knife is
    // already held: it is taken at about 0.4 and kept until about 0.9.
    cook.wait(0.4);
    cook.down(Cook::centreOf(cook.part("dao")));
    cook.wait(0.5);
    ASSERT_TRUE(cook.inHand());
    for (Node* line : cook.view().nodes("jindu/*")) cook.follow(*line, Cook::kKnifeTip);
    cook.putDown();
    cook.reach(Plate::kAskForButter);
    EXPECT_FALSE(cook.find("tool_head"));
}

TEST(ButterPotato, BaconCutUpBeforeTheKnifesHandIsDueLeavesNoHandBehind) {
    PotatoCook cook;
    cook.playTo(Plate::kAskForBacon);
    cook.press("peigen");
    const double opened = cook.journal().now;
    cook.wait(0.05);
    cook.down(Cook::centreOf(cook.part("dao")));
    ASSERT_TRUE(cook.inHand());
    // One move to each dot. The knife is still turning as it settles in the hand, so this cook aims by the
    // upright knife.
    for (Node* line : cook.view().nodes("jindu/*")) {
        for (Node* dot : line->children()) {
            const Node& knife = *cook.inHand();
            // Puts the finger back from the dot by the tip's scaled offset, leaving rotation out.
            cook.move(Cook::centreOf(*dot) - knife.size().at(kKnife.tip) * knife.scale());
        }
    }
    cook.up();
    // Guards the test itself: a slower stroke would run past the moment the hand is due, and the
    // check below would prove nothing about a panel closed before it.
    ASSERT_LT(cook.journal().now - opened, 0.5) << "the stroke was too slow";
    EXPECT_FALSE(cook.handShowsWithin("tool_head", 2)) << "on the closing panel, or the cloth it left";
    cook.reach(Plate::kAskForButter);
}

TEST(ButterPotato, TheBaconPanelDoesNotOpenAgainWhileItCloses) {
    PotatoCook cook;
    cook.playTo(Plate::kAskForBacon);
    // Looked up while the plate is in front and kept, so the later tap is aimed at the plate's
    // bacon while the panel is still closing.
    const Node& bacon = cook.part("peigen");
    cook.press("peigen");
    cook.cut("jindu/*");
    ASSERT_TRUE(cook.sees<HuangYouTuDouPeiGenView>());
    cook.tap(bacon);
    cook.wait(1);
    EXPECT_FALSE(cook.sees<HuangYouTuDouPeiGenView>());
    EXPECT_EQ(cook.step(), Plate::kAskForButter);
}

TEST(ButterPotato, TheFinishedDishLeadsToTheRestaurantAndAVideoDoublesIt) {
    for (const auto& [button, portions] : {std::pair{"jixu", 5}, {"shipin", 10}}) {
        PotatoCook cook;
        cook.finishDish();
        // The point is kept because the button may go away during the twenty taps. The portions
        // must still come to exactly 5 or 10, so repeated taps earn nothing more.
        const Vec2 point = Cook::centreOf(cook.node(button));
        for (int impatient = 0; impatient < 20; ++impatient) cook.tap(point);
        cook.waitForScene();
        EXPECT_EQ(currentScene(), CURRENTSCENE::kRestaurant) << button;
        EXPECT_EQ(cook.saved("cai1_num"), portions) << button;
    }
}

TEST(ButterPotato, ATouchJustBeforeTheRewardNeitherForfeitsItNorStartsAnotherVideo) {
    PotatoCook cook;
    cook.finishDish();
    cook.wait(1);
    cook.tap("shipin");
    cook.wait(0.05);
    // This tap on the plain button comes while the video's reward is pending. The save must show
    // the doubled 10 rather than 5, from a single request.
    cook.tap("jixu");
    cook.wait(1);
    cook.waitForScene();
    EXPECT_EQ(cook.saved("cai1_num"), 10);
    EXPECT_EQ(cook.asked(HostCall::kShowRewardVideo), 1);
}

}  // namespace
}  // namespace tansyfold
