/*
 * Makes four juices by touch and checks how washing, peeling, cutting and cranking keep their
 * progress when the finger lifts or stays down. The juices share three views, sink, board and
 * juicer, and each fruit has its own panel for the cutting in between. Tests count small moves
 * with jiggle, then read a bar, an opacity or the next dot of a path. Some steps pass only at the
 * lift and others under a held finger, and the tests tell the two apart.
 */
#include "engine/nodes/ProgressBar.h"
#include "game/cooking/gestures/DotPath.h"
#include "game/cooking/panels/ZhiZuoJiaBeiView.h"
#include "game/recipes/fruit_juice/GuoZhi1View.h"
#include "game/recipes/fruit_juice/GuoZhi2View.h"
#include "game/recipes/fruit_juice/GuoZhi3View.h"
#include "game/recipes/fruit_juice/panels/GuoZhiCaoMeiView.h"
#include "game/recipes/fruit_juice/panels/GuoZhiChongZiView.h"
#include "game/recipes/fruit_juice/panels/GuoZhiPingGuoView.h"
#include "game/recipes/fruit_juice/panels/GuoZhiPuTaoView.h"
#include "support/AtEveryWindow.h"
#include "support/Cook.h"

namespace tansyfold {
namespace {

using Sink = GuoZhi1View;
using Board = GuoZhi2View;
using Juicer = GuoZhi3View;
using Apple = GuoZhiPingGuoView;
using Orange = GuoZhiChongZiView;
using Strawberry = GuoZhiCaoMeiView;
using Grape = GuoZhiPuTaoView;

constexpr char kWobbleSound[] = "cuowutishi.mp3";

// The juice is chosen by each test, since the four are separate dishes that start from the same
// save.
struct JuiceCook : Cook {
    explicit JuiceCook(Dish juice, Size window = kPlainWindow) : Cook(juice, afterTutorial({}, window)) {}

    void touch(std::string_view node) { down(centreOf(part(node))); }
    // The bar is a node stretched sideways, so its horizontal scale is the share done, from 0 to
    // 1.
    float bar() const { return part("jindu/tiao").scale().x; }
    // A fresh DotPath is made for each question, so the progress it reports must be held by the
    // path's dots and not by the DotPath.
    const Node* nextDot(std::string_view path) const { return DotPath(part(path)).nextDot(); }
};

using FruitJuiceWindows = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(FruitJuiceWindows);

TEST_P(FruitJuiceWindows, AppleJuiceIsMadeByTouchAlone) {
    JuiceCook cook{Dish::kAppleJuice, GetParam()};
    cook.pictureEveryStep();
    cook.finishDish();
}

TEST_P(FruitJuiceWindows, OrangeJuiceIsMadeByTouchAlone) {
    JuiceCook cook{Dish::kOrangeJuice, GetParam()};
    cook.pictureEveryStep();
    cook.finishDish();
    EXPECT_EQ(cook.heard("qie.mp3"), 4 + 3) << "four cuts through the orange, and one for each slice";
}

TEST_P(FruitJuiceWindows, StrawberryJuiceIsMadeByTouchAlone) {
    JuiceCook cook{Dish::kStrawberryJuice, GetParam()};
    cook.pictureEveryStep();
    cook.finishDish();
    // Three strawberries with two cuts each.
    EXPECT_EQ(cook.heard("qie.mp3"), 3 * 2);
}

TEST_P(FruitJuiceWindows, GrapeJuiceIsMadeByTouchAlone) {
    JuiceCook cook{Dish::kGrapeJuice, GetParam()};
    cook.pictureEveryStep();
    cook.finishDish();
    EXPECT_EQ(cook.heard("qie.mp3"), 6 * 2);
}

TEST(FruitJuice, WashingTakesAHundredRubsInAnyNumberOfStrokes) {
    JuiceCook cook{Dish::kOrangeJuice};
    cook.playTo(Sink::kWash);
    EXPECT_EQ(cook.loops().size(), 1);
    const Node& dirt = cook.part("pen/chongzi/#0");

    cook.touch("pen");
    cook.jiggle(37);
    EXPECT_EQ(cook.part("pen/chongzi").rotation(), 0);
    cook.jiggle(13);
    cook.up();
    // The tap must not close at half the washing, so the step stays at kWash.
    cook.tap(cook.part("guan"));
    EXPECT_EQ(cook.step(), Sink::kWash);
    // 37 and 13 rubs make 50 of the hundred, although they were done in two runs.
    EXPECT_EQ(cook.bar(), 0.5f);
    // Half of 255 is 127.5, cut to a whole number.
    EXPECT_EQ(dirt.opacity(), 127);

    cook.touch("pen");
    cook.jiggle(60);
    // 110 rubs in all, and the bar stops at 1. The step still waits for the lift.
    EXPECT_EQ(cook.bar(), 1);
    EXPECT_EQ(dirt.opacity(), 0);
    EXPECT_EQ(cook.step(), Sink::kWash);
    cook.up();
    EXPECT_EQ(cook.step(), Sink::kTapOff);
    EXPECT_EQ(cook.part("pen/pingguo").opacity(), 1);
}

TEST(FruitJuice, TheAppleKeepsWhatWasPeeledAndItsKnifeWaitsItsTurn) {
    JuiceCook cook{Dish::kAppleJuice};
    cook.playTo(Apple::kPeel);
    cook.press("dao");
    // Touched before its turn, the knife only wobbles. The same count of 1 at the end shows that
    // it made no complaint once its turn came.
    EXPECT_EQ(cook.heard(kWobbleSound), 1);

    const auto& bar = cook.view().ui<ProgressBar>("jindutiao/bar");
    cook.pickUp("guapidao");
    cook.steer(cook.at("pingguo"), {0.28f, 0.53f}, [&] { return bar.percent() > 0; });
    cook.putDown();
    EXPECT_EQ(cook.step(), Apple::kPeel);
    const Nodes peel = cook.view().nodes("pi/*");
    // The bar must show the share of peel pieces that are fully gone. Nodes holds pointers, which
    // the projection on opacity accepts, and 100.f keeps the division from being a whole-number
    // one.
    EXPECT_FLOAT_EQ(bar.percent(), 100.f * std::ranges::count(peel, 0, &Node::opacity) / peel.size());

    cook.playTo(Apple::kTurn);
    cook.touch("dao");
    // The finger that came down on the knife goes on along the turning path without a lift
    // between.
    cook.follow(cook.part("xuanzhuan"), kCentre);
    cook.up();
    EXPECT_EQ(cook.step(), Apple::kQuarter);
    EXPECT_EQ(cook.heard(kWobbleSound), 1);
}

TEST(FruitJuice, ACutThroughTheOrangeStartsAgainButOneAlongTheRindGoesOn) {
    JuiceCook cook{Dish::kOrangeJuice};
    // Breaks a line off after three dots and takes the knife up again. The knife is left in the
    // hand, so the caller must put it down before playing on.
    const auto interrupt = [&](std::string_view line) {
        cook.pickUp("dao");
        cook.follow(cook.part(line), Cook::kKnifeTip, 3);
        cook.putDown();
        cook.pickUp("dao");
    };
    cook.playTo(Orange::kCutUp);
    interrupt("jindu/#0");
    // A cut through the fruit is due from its first dot again.
    EXPECT_EQ(cook.nextDot("jindu/#0"), &cook.part("jindu/#0/#0"));
    cook.putDown();

    cook.playTo(Orange::kCutRind);
    interrupt("jindu_ban");
    // The rind cut keeps its three dots and is due at the fourth, with its line still shown and
    // the knife turned for it.
    EXPECT_EQ(cook.nextDot("jindu_ban"), &cook.part("jindu_ban/#3"));
    EXPECT_TRUE(Cook::isShown(cook.part("jindu_ban")));
    EXPECT_EQ(cook.inHand()->rotation(), -90);
}

TEST(FruitJuice, TheKnifeMayStayInTheHandForAllThreeStrawberries) {
    JuiceCook cook{Dish::kStrawberryJuice};
    cook.playTo(Strawberry::kCut);
    const Node& knife = cook.part("dao");
    cook.pickUp("dao");
    for (int berry = 0; berry < 3; ++berry) {
        cook.reach(Strawberry::kCut);
        cook.wait(0.4);
        EXPECT_FALSE(cook.find("tool_head"));
        EXPECT_EQ(knife.opacity(), Node::kOpaque - 1) << "a knife in the hand is marked so";
        EXPECT_EQ(cook.inHand()->rotation(), -90);
        for (Node* line : cook.view().nodes("jindu/*")) cook.follow(*line, Cook::kKnifeTip);
        // The step passes as soon as the last line is cut, with the knife still in the hand. If it
        // waited for the lift, one grip could not serve all three strawberries.
        ASSERT_EQ(cook.step(), Strawberry::kHalvesLeave);
    }
    // After the last strawberry the panel waits for the finger, however long it is held, and must
    // not bring another fruit meanwhile.
    cook.wait(5);
    EXPECT_TRUE(cook.sees<Strawberry>());
    EXPECT_FALSE(cook.find("caomei/ye")) << "a fourth strawberry has come";
    cook.up();
    // Letting go takes the mark off the knife, and only then does the recipe return to the board.
    EXPECT_EQ(knife.opacity(), Node::kOpaque);
    cook.reach(Board::kIntoBowl);
}

TEST(FruitJuice, AKnifePutDownBetweenStrawberriesIsWholeAgainAndGetsItsHand) {
    JuiceCook cook{Dish::kStrawberryJuice};
    cook.playTo(Strawberry::kCut);
    const Node& knife = cook.part("dao");
    for (int berry = 0; berry < 2; ++berry) {
        cook.reach(Strawberry::kCut);
        EXPECT_TRUE(cook.handIsOn("tool_head", "dao"));
        cook.pickUp("dao");
        EXPECT_EQ(knife.opacity(), Node::kOpaque - 1);
        for (Node* line : cook.view().nodes("jindu/*")) cook.follow(*line, Cook::kKnifeTip);
        cook.putDown();
        // The mark has to go at each lift, since the next strawberry offers the same knife again
        // with its hand.
        EXPECT_EQ(knife.opacity(), Node::kOpaque);
    }
}

TEST(FruitJuice, APieceOfGrapeSkinNeedsFiveRubsAndIsBackOnTheNextGrape) {
    JuiceCook cook{Dish::kGrapeJuice};
    cook.playTo(Grape::kSkin);
    const Node& piece = cook.part("putao/pi/#0");
    const Vec2 home = piece.worldPosition();

    cook.touch("putao/pi/#0");
    cook.jiggle(4);
    // The wait shows that four rubs are not enough, even given time to fade. The count is kept
    // meanwhile, so one more rub finishes the piece.
    cook.wait(1);
    EXPECT_TRUE(Cook::isShown(piece));
    cook.jiggle(1);
    cook.wait(1);
    EXPECT_FALSE(Cook::isShown(piece));
    cook.up();
    // One piece is off but the others are not, so the grape is not yet skinned.
    EXPECT_EQ(cook.step(), Grape::kSkin);

    cook.playTo(Grape::kLoosenPip);
    cook.press("dao");
    EXPECT_EQ(cook.heard(kWobbleSound), 1);
    // Plays past this grape to the skin of the next, which uses the same nodes. The piece must be
    // opaque and back at the place noted before it was rubbed away.
    cook.playTo(Grape::kSkin);
    EXPECT_EQ(piece.opacity(), Node::kOpaque);
    EXPECT_LT((piece.worldPosition() - home).length(), 0.1f);
}

TEST(FruitJuice, TwoHundredTurnsMakeTheFruitIntoJuice) {
    JuiceCook cook{Dish::kAppleJuice};
    cook.playTo(Juicer::kCrank);
    EXPECT_FALSE(cook.find("par/pingguo"));

    cook.touch("zhuan");
    cook.jiggle(100);
    cook.up();
    EXPECT_EQ(cook.bar(), 0.5f);
    EXPECT_EQ(cook.part("zhuan").rotation(), 280);
    // At half the turns, whatever is fading in stands at half opacity, 127.
    for (const char* half : {"zhazhibei/shuiguo", "zhazhibei/zhi/pingguo", "beizi/pingguo"}) {
        EXPECT_EQ(cook.part(half).opacity(), 127) << half;
    }
    EXPECT_TRUE(cook.find("par/pingguo"));

    cook.touch("zhuan");
    // 210 moves in all, ten more than needed, and the juice must simply stay complete.
    cook.jiggle(110);
    cook.wait(4);
    EXPECT_EQ(cook.part("beizi/pingguo").opacity(), Node::kOpaque);
    EXPECT_FALSE(cook.find("par/pingguo"));
    // The dish is finished only at the lift, so four seconds of holding must not bring the panel
    // up under the finger.
    EXPECT_FALSE(cook.sees<ZhiZuoJiaBeiView>()) << "the finger is still down";
    cook.up();
    cook.expectDishFinished();
}

}  // namespace
}  // namespace tansyfold
