/*
 * Cooks the curry chicken by touch and checks how it behaves on the stove. The recipe goes from a
 * board to a pot and then to a wok; too much heat only stalls the pot, while in the wok it boils
 * the curry over and brings the failure panel. Tests set the heat or use a tool, then read the
 * cooking progress, the temperature and the step. The boil-over tests share one helper and differ
 * in the way they leave the panel.
 */
#include "game/cooking/panels/ShiBaiView.h"
#include "game/cooking/stove/HeatButtons.h"
#include "game/recipes/curry_chicken/GaLiJiRou1View.h"
#include "game/recipes/curry_chicken/GaLiJiRou2View.h"
#include "game/recipes/curry_chicken/GaLiJiRou3View.h"
#include "support/AtEveryWindow.h"
#include "support/AtTheStove.h"

namespace tansyfold {
namespace {

using Board = GaLiJiRou1View;
using Pot = GaLiJiRou2View;
using Wok = GaLiJiRou3View;

struct CurryCook : Cook {
    explicit CurryCook(Outset outset = afterTutorial()) : Cook(Dish::kCurryChicken, std::move(outset)) {}

    /// Turns the heat up while the curry simmers, until it boils over and the panel says so. Only one test
    /// pictures those two moments, so that each picture is that test's own.
    void boilOver(bool pictured = false) {
        playTo(Wok::kSimmer);
        turnHeatTo(*this, HeatButtons::kFull);
        // The boiling over shows before the panel does, so the helper waits for each in turn. With
        // one wait, the first picture would be missed.
        waitUntil([this] { return find("jian_action"); });
        wait(0.4);
        if (pictured) keep("_boiling_over");
        waitFor<ShiBaiView>();
        wait(1);
        if (pictured) keep("_failed");
    }
};

using CurryChickenWindows = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(CurryChickenWindows);

TEST_P(CurryChickenWindows, IsCookedByTouchAlone) {
    CurryCook cook{afterTutorial({}, GetParam())};
    cook.pictureEveryStep();
    cook.finishDish();
}

TEST(CurryChicken, TheKnifeTurnsForEachChickenLineAgainAfterItWasPutDown) {
    CurryCook cook;
    cook.playTo(Board::kDiceChicken);
    cook.pickUp("dao");
    EXPECT_EQ(cook.inHand()->rotation(), -90);
    // Four lines are cut and the fifth is left, so the knife is put down in the middle of the set.
    for (int line = 0; line < 4; ++line)
        cook.follow(cook.part("qie/jirou/jindu").childAt(line), Cook::kKnifeTip);
    cook.putDown();

    cook.pickUp("dao");
    // The knife must turn again for the fifth line, although picking it up afresh could have left
    // it upright.
    EXPECT_EQ(cook.inHand()->rotation(), -90);
    cook.follow(cook.part("qie/jirou/jindu/#4"), Cook::kKnifeTip);
    cook.wait(0.4);
    // After the fifth line the knife stands upright, yet the step has not passed, so there is more
    // to dice.
    EXPECT_EQ(cook.inHand()->rotation(), 0);
    cook.putDown();
    EXPECT_EQ(cook.step(), Board::kDiceChicken);
}

TEST(CurryChicken, ThePotCooksOnlyInsideTheBandAndNeverFails) {
    CurryCook cook;
    cook.playTo(Pot::kBoil);
    // Without heat nothing cooks, however long it waits, and the hand points at the button that
    // raises it.
    cook.wait(3);
    EXPECT_EQ(cookingProgress(cook), 0);
    EXPECT_TRUE(cook.handIsOn("click_head", HeatButtons::kUp));

    turnHeatTo(cook, HeatButtons::kFull);
    // One tap beyond full must leave the level at full.
    cook.tap(cook.part(HeatButtons::kUp));
    EXPECT_EQ(heatLevel(cook), HeatButtons::kFull);
    cook.wait(20);
    EXPECT_EQ(temperature(cook), 1);
    // At 0.01 a tick, 38 ticks give 0.38, and the tolerance allows for a tick either way. The rest
    // of the twenty seconds is spent above the band and adds nothing.
    EXPECT_NEAR(cookingProgress(cook), 0.38f, 0.015f) << "full heat crosses the band in 38 ticks";
    EXPECT_TRUE(cook.handIsOn("click_head", HeatButtons::kDown));

    cook.playTo(Pot::kSwitchOff);
    // The raw chicken has faded out and the cooked one has replaced it.
    EXPECT_EQ(cook.part("guo/jirou").opacity(), 0);
    EXPECT_EQ(cook.part("guo/jirou_shu").opacity(), Node::kOpaque);
}

TEST(CurryChicken, StirringKeepsItsProgressAndPassesOnlyAtTheLift) {
    CurryCook cook;
    cook.playTo(Wok::kStirVegetables);
    const Vec2 pan = cook.at("chao");
    cook.pickUp("chanzi");
    cook.steer(pan, kSpatulaBlade, [&] { return cook.find("chao2_animate"); });
    cook.putDown();
    // The second animation takes over just past the halfway mark, and lifting the spatula there
    // must not reset the progress.
    EXPECT_NEAR(cookingProgress(cook), 0.51f, 0.001f);
    EXPECT_FALSE(cook.find("chao1_animate"));

    cook.pickUp("chanzi");
    cook.steer(pan, kSpatulaBlade, [&] { return cookingProgress(cook) >= 1; });
    // Progress is full, but the step waits for the lift. Passing earlier would change the step
    // while the spatula is still in the hand.
    cook.wait(1);
    EXPECT_EQ(cook.step(), Wok::kStirVegetables);
    cook.putDown();
    EXPECT_EQ(cook.step(), Wok::kBringChicken);
    EXPECT_TRUE(cook.find("chanzi")) << "the spatula stays for the chicken";
}

TEST(CurryChicken, ALadleLetGoFullKeepsItsCurryAndTheWokGivesOnlyThree) {
    CurryCook cook;
    cook.playTo(Wok::kServe);
    for (int ladle = 0; ladle < 3; ++ladle) {
        ASSERT_EQ(cook.step(), Wok::kServe);
        cook.pickUp("shaozi");
        dip(cook, "chaoguo", kSoupLadleBowl);
        // Let go between wok and plate, the ladle must still hold its curry when it is picked up
        // again.
        cook.putDown();
        EXPECT_TRUE(cook.part("shaozi/#0").visible());
        cook.pickUp("shaozi");
        dip(cook, "chengpin/panzi", kSoupLadleBowl);
        // The third ladle stays in the hand, so that the same stroke can go back to the wok below.
        if (ladle < 2) cook.putDown();
    }

    cook.wait(1);
    cook.glide(cook.at("chaoguo"));
    // A fourth dip fills nothing: three servings are all the wok gives, even though the finger
    // never left the ladle.
    EXPECT_FALSE(cook.part("shaozi/#0").visible());
    EXPECT_FLOAT_EQ(cook.part("chaoguo/zhu").scale().x, 0.539f);
    cook.putDown();
    cook.expectDishFinished();
}

TEST(CurryChicken, ABoilOverCanBeSkippedForCoins) {
    CurryCook cook{afterTutorial({{"jinbi", 450}})};
    cook.boilOver(/*pictured=*/true);
    cook.tap("tiaoguo");
    cook.wait(1);
    cook.tap("queding");
    cook.wait(1.5);
    // The skip costs 400 here: 450 less 400 leaves 50.
    EXPECT_EQ(cook.saved("jinbi"), 50);
    EXPECT_FALSE(cook.sees<ShiBaiView>());
    EXPECT_FALSE(cook.find("jian_action"));
    cook.finishDish();
}

TEST(CurryChicken, ABoilOverCanBeSkippedForAVideo) {
    CurryCook cook{afterTutorial({{"jinbi", 450}})};
    cook.boilOver();
    cook.tap("chongzhi");
    // The video takes the curry straight on to switching off, with no more simmering to play, and
    // the coins stay at 450.
    cook.reach(Wok::kSwitchOff);
    EXPECT_FALSE(cook.sees<ShiBaiView>());
    cook.finishDish();
    EXPECT_EQ(cook.saved("jinbi"), 450);
}

TEST(CurryChicken, ClosingTheBoilOverPanelStartsTheRecipeAgainInSilence) {
    CurryCook cook;
    cook.boilOver();
    cook.tap("close");
    cook.waitForScene();
    // The stove's loops must end with the old scene, or they would sound on under the new start.
    EXPECT_TRUE(cook.loops().empty());
    EXPECT_EQ(cook.saved("cai3_num"), 0);
    cook.reach(Board::kPeelPotato);
    cook.finishDish();
}

}  // namespace
}  // namespace tansyfold
