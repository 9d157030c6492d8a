/*
 * Cooks the fried shrimp by touch and checks that each of the four shrimps is handled once,
 * however the finger behaves. They are peeled in a panel opened from the board, coated at the
 * bowls, then fried and served at the wok. Most checks count the nodes shown in each place, so a
 * shrimp that is lost or doubled changes a number. The others follow timing: hint hands, the
 * whisking bar and the stove's sounds.
 */
#include "engine/nodes/ProgressBar.h"
#include "game/recipes/fried_shrimp/ZhaXia1View.h"
#include "game/recipes/fried_shrimp/ZhaXia2View.h"
#include "game/recipes/fried_shrimp/ZhaXia3View.h"
#include "game/recipes/fried_shrimp/ZhaXiaJiaoBanView.h"
#include "game/recipes/fried_shrimp/ZhaXiaXiaView.h"
#include "support/AtEveryWindow.h"
#include "support/AtTheStove.h"

namespace tansyfold {
namespace {

using Board = ZhaXia1View;
using Bowls = ZhaXia2View;
using Wok = ZhaXia3View;

// Picks the pieces of shell under xia and leaves out xiarou, which is tapped on its own.
constexpr char kShell[] = "xia/!xiarou";

struct ShrimpCook : Cook {
    explicit ShrimpCook(Outset outset = afterTutorial()) : Cook(Dish::kFriedShrimp, std::move(outset)) {}

    /// Takes an item straight to its target, and keeps the finger down.
    void bring(std::string_view item, std::string_view target) {
        pickUp(item);
        // Stops when the item leaves the hand, which happens at the target with the finger still
        // down. The caller must lift it, or use it to test a held finger.
        steer(centreOf(part(target)), kCentre, [this] { return !inHand(); });
    }
};

using FriedShrimpWindows = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(FriedShrimpWindows);

TEST_P(FriedShrimpWindows, IsCookedByTouchAlone) {
    ShrimpCook cook{afterTutorial({}, GetParam())};
    cook.pictureEveryStep();
    cook.finishDish();
}

TEST(FriedShrimp, ThePanelStaysUntilTheLastPieceIsOffAndYieldsOneShrimp) {
    ShrimpCook cook;
    cook.playToPanel<ZhaXiaXiaView>();
    cook.wait(1);
    const Nodes shell = cook.view().nodes(kShell);
    // One stroke from the first piece to the fourth leaves some shell on. The panel must then stay
    // open, and its hint come back after the idle wait.
    cook.drag(Cook::centreOf(*shell.front()), Cook::centreOf(*shell[3]));
    cook.keep("_half_peeled");
    cook.wait(2);
    ASSERT_TRUE(cook.sees<ZhaXiaXiaView>());
    EXPECT_TRUE(cook.find("tishiquan_head"));

    cook.rubOff(kShell);
    // The shrimp is already bare, so this extra tap must not yield a second one.
    cook.tap(cook.part("xia/xiarou"));
    cook.wait(2);
    EXPECT_EQ(cook.step(), Board::kPeelSecond);
    EXPECT_EQ(cook.shown("xia/*"), 1);
    // One peeled shrimp and three unpeeled ones make up the four.
    EXPECT_EQ(cook.shown("cailiao/xia"), 3);
    EXPECT_FALSE(cook.find("tishiquan_head"));
}

TEST(FriedShrimp, AShrimpPeeledWhileThePanelOpensLeavesNoHandBehind) {
    ShrimpCook cook;
    cook.playTo(Board::kPeelFirst);
    cook.bring("cailiao/xia", "zhenban");
    cook.putDown();
    cook.down(cook.at("xia/xiarou"));
    // No wait comes before this stroke, so the last piece is off while the panel is still opening
    // and its hint is not yet due.
    for (Node* piece : cook.view().nodes(kShell)) cook.move(Cook::centreOf(*piece));
    cook.up();
    cook.reach(Board::kPeelSecond);
    EXPECT_FALSE(cook.find("tishiquan_head"));
}

TEST(FriedShrimp, EachCutShredsAPieceAndTheLastShredsTwo) {
    ShrimpCook cook;
    cook.playTo(Board::kShredLettuce);
    cook.pickUp("dao");
    int line = 0;
    // Four cuts shred five pieces: one each for the first three, and two for the last. Whole and
    // shredded pieces add up to 5 after every cut.
    for (int shredded : {1, 2, 3, 5}) {
        cook.follow(cook.part("shengcai/jindu").childAt(line++), Cook::kBladeMiddle);
        EXPECT_EQ(cook.shown("shengcai/shengcaisi/*"), shredded);
        EXPECT_EQ(cook.shown("shengcai/shengcai/*"), 5 - shredded);
        if (shredded == 2) cook.keep("_half_shredded");
    }
    cook.putDown();
    EXPECT_EQ(cook.step(), Board::kEnd);
    // Neither count can be negative, so a sum of 0 means that both the knife and yingzi are gone.
    EXPECT_EQ(cook.shown("dao") + cook.shown("yingzi"), 0);
}

TEST(FriedShrimp, TwoEggsAreCrackedAndWhiskedSmoothInFiftyThreeMoves) {
    ShrimpCook cook;
    cook.playToPanel<ZhaXiaJiaoBanView>();
    // Two eggs, each with two knocks and one break.
    EXPECT_EQ(cook.heard("QX/CF/zhaxia/jidan_qiao.mp3"), 4);
    EXPECT_EQ(cook.heard("QX/CF/zhaxia/jidanpo.mp3"), 2);

    cook.wait(1);
    const auto& bar = cook.view().ui<ProgressBar>("jindu/bar");
    cook.down(cook.at("jiaobanji"));
    // One move short of the end the bar is not full, though the last look of the mixture is
    // already opaque.
    cook.jiggle(52);
    EXPECT_LT(bar.percent(), 100);
    EXPECT_EQ(cook.part("kuang/danye3").opacity(), Node::kOpaque);
    cook.jiggle(1);
    EXPECT_EQ(bar.percent(), 100);
    cook.up();
    cook.reach(Bowls::kLayOutBowls);
}

TEST(FriedShrimp, AFingerHeldThroughACoatingSkipsNothingAndEachShrimpIsLaidOnce) {
    ShrimpCook cook;
    cook.playTo(Bowls::kTakeToCrumbs);
    cook.bring("mianfen/xia", "mianbao");
    cook.reach(Bowls::kTakeToPlate);
    // The finger that brought the shrimp to the crumbs is still down when the coating ends. Moving
    // it to the plate must carry nothing, because the coated shrimp was never picked up.
    cook.move(cook.at("chengpin"));
    cook.putDown();
    EXPECT_EQ(cook.step(), Bowls::kTakeToPlate);
    EXPECT_EQ(cook.shown("chengpin/*"), 0);

    cook.bring("mianbao/xia", "chengpin");
    // The shrimp has already left the hand at the plate, so passing over the plate again must not
    // lay another.
    cook.move(cook.at("chengpin"));
    cook.putDown();
    // The first shrimp is done, so the steps go back for the next one.
    EXPECT_EQ(cook.step(), Bowls::kTakeToEgg);
    EXPECT_EQ(cook.shown("chengpin/*"), 1);

    cook.playTo(Bowls::kEnd);
    EXPECT_EQ(cook.shown("chengpin/*"), 4);
    EXPECT_EQ(cook.shown("panzi/*"), 0);
}

TEST(FriedShrimp, FriesFromTheFirstShrimpUntilTheStoveIsSwitchedOff) {
    ShrimpCook cook;
    cook.playTo(Wok::kAskForShrimps);
    EXPECT_FLOAT_EQ(temperature(cook), 0.75f);
    // The oil is hot but silent until a shrimp goes in.
    EXPECT_EQ(cook.heard(kSizzlingSound), 0);
    cook.carry("panzi/*", "chaoguo");
    EXPECT_EQ(cook.heard(kSizzlingSound), 1);
    EXPECT_TRUE(cook.find("move_head")) << "three shrimps are still waiting";

    cook.playTo(Wok::kFry);
    EXPECT_FALSE(cook.find("move_head"));
    cook.wait(2.5);
    cook.keep("_halfway");
    // The stove may not be switched off early: about four seconds into the frying, the step is
    // still kFry.
    cook.tap(cook.part("guo/luzao"));
    cook.wait(1.5);
    EXPECT_EQ(cook.step(), Wok::kFry);
    cook.wait(20);
    EXPECT_EQ(cook.step(), Wok::kSwitchOff);
    // The sizzling was started once, by the first shrimp, and the other three did not start it
    // again. The loops run on until the switch is pressed.
    EXPECT_EQ(cook.heard(kSizzlingSound), 1);
    EXPECT_EQ(cook.loops().size(), 2u);

    cook.press("guo/luzao");
    EXPECT_EQ(cook.step(), Wok::kServe);
    EXPECT_TRUE(cook.loops().empty());
}

TEST(FriedShrimp, TheTongsHoldOneShrimpAndKeepItWhenPutDown) {
    ShrimpCook cook;
    cook.playTo(Wok::kServe);
    cook.pickUp("jiazi");
    dip(cook, "chaoguo/shu/#3", kTongsGrip);
    for (Node* shrimp : cook.view().nodes("chaoguo/shu/*")) {
        // The grip is worked out again for each shrimp, since the tongs move with the finger.
        // Adding the gap between shrimp and grip to the finger's place puts the grip on the
        // shrimp.
        const Vec2 grip = cook.inHand()->toWorld(cook.inHand()->size().at(kTongsGrip));
        cook.move(cook.finger() + Cook::centreOf(*shrimp) - grip);
    }
    cook.putDown();
    // The full tongs passed over the other shrimps and took none: three in the oil and one held
    // make four.
    EXPECT_EQ(cook.shown("chaoguo/shu/*"), 3);
    EXPECT_EQ(cook.shown("jiazi/xia"), 1);
    cook.keep("_put_down_full");

    cook.playTo(Wok::kEnd);
    // All four are served, so the one put down in the tongs was not lost.
    EXPECT_EQ(cook.shown("chengpin/chengpin/*"), 4);
    EXPECT_EQ(cook.shown("chaoguo/shu/*") + cook.shown("jiazi"), 0);
    cook.finishDish();
}

}  // namespace
}  // namespace tansyfold
