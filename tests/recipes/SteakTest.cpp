
/*
 * Cooks the steak by simulated touch and checks the board, the stove with its heat control, and
 * the frying pan. Each test plays its own Cook to a step and then takes over the finger. Many
 * checks concern timing: a tool is taken before its hint is due, or put away while a clip still
 * runs, and the late hint or clip must not disturb what came after. Most tests then play on, to
 * show that the dish can still be cooked.
 */
#include "game/recipes/steak/NiuPai1View.h"
#include "game/recipes/steak/NiuPai2View.h"
#include "game/recipes/steak/NiuPai3View.h"
#include "support/AtEveryWindow.h"
#include "support/AtTheStove.h"

namespace tansyfold {
namespace {

using Board = NiuPai1View;
using Stove = NiuPai2View;
using Pan = NiuPai3View;

constexpr char kLadle[] = "cailiao/cailiao2/shao";
constexpr char kVegetablePlate[] = "cailiao/cailiao2/panzi";

using SteakWindows = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(SteakWindows);

TEST_P(SteakWindows, IsCookedByTouchAlone) {
    Cook cook{Dish::kSteak, afterTutorial({}, GetParam())};
    cook.pictureEveryStep();
    cook.finishDish();
}

TEST(Steak, TakesAHundredAndTwentyEightBlowsInAsManyGoesAsTheCookLikes) {
    Cook cook{Dish::kSteak};
    cook.playTo(Board::kPoundSteak);
    const auto strike = [&](int blows) {
        cook.pickUp("chuizi");
        // The height alternates between two values 30 units apart, so each blow is a real movement
        // and not a repeat of the last point.
        for (int blow = 0; blow < blows; ++blow)
            cook.move(cook.at("qie/niurou/niupai") + Vec2{100, blow % 2 == 0 ? -20.f : -50.f});
        cook.putDown();
    };

    // One blow short of the goal. The opacity of 254 after 127 blows comes to two for each, and
    // the single blow after a fresh take makes 128.
    strike(127);
    EXPECT_EQ(cook.step(), Board::kPoundSteak);
    EXPECT_EQ(cook.part("qie/niurou/niurou").opacity(), 254);
    EXPECT_EQ(cook.heard("chuizi.mp3"), 3) << "once a second";
    strike(1);
    EXPECT_EQ(cook.step(), Board::kPlateSteak);
    EXPECT_FALSE(cook.find("chuizi"));
}

TEST(Steak, TheSlicesAreTakenFromAnywhereAndTheFloretsComeOffOneAtATime) {
    Cook cook{Dish::kSteak};
    cook.playTo(Board::kPlateCarrot);
    EXPECT_EQ(cook.shown("qie/huluobo/huluobo/*"), 1) << "only the leaves, which have flown off";
    EXPECT_FALSE(firstHidden(cook.view().nodes("qie/huluobo/huluobo_pian/*")));
    // The drag begins on a plate and not on a slice, yet it must still pick the slices up on its
    // way.
    cook.drag(cook.at("panzi1"), cook.at("panzi3"));
    EXPECT_EQ(cook.step(), Board::kPeelOnion);

    cook.playTo(Board::kPickFlorets);
    cook.wait(1);
    EXPECT_NEAR(cook.node("tishiquan_head").worldPosition().y, cook.at("qie/xilanhua/xilanhua/#1").y, 1);
    // A point midway between two buds is as near to one as to the other, so it shows that a single
    // pass takes one floret and not both.
    const Vec2 betweenTwoBuds =
        (cook.at("qie/xilanhua/xilanhua/#1") + cook.at("qie/xilanhua/xilanhua/#2")) / 2;
    cook.down(cook.at("panzi1"));
    cook.move(betweenTwoBuds);
    cook.up();
    EXPECT_EQ(cook.shown("qie/xilanhua/xilanhua_pian/*"), 1);
    EXPECT_EQ(cook.step(), Board::kPickFlorets);
    cook.playTo(Board::kEnd);
}

TEST(Steak, FullHeatRushesThroughTheBandButSpoilsNothing) {
    Cook cook{Dish::kSteak};
    cook.playTo(Stove::kBoil);
    turnHeatTo(cook, HeatButtons::kFull);
    // Fifteen seconds at full heat take the temperature to its top value of 1, with only about
    // 0.14 of the cooking done on the way. Playing on must still finish the boil.
    cook.wait(15);
    EXPECT_EQ(temperature(cook), 1);
    EXPECT_NEAR(cookingProgress(cook), 0.14f, 0.011f);
    cook.playTo(Stove::kPutOutPot);
}

TEST(Steak, ThePotStaysAwayWhenTheVegetablesAreServedBeforeTheScoopHasEnded) {
    Cook cook{Dish::kSteak};
    cook.playTo(Stove::kLadleOut);
    cook.pickUp(kLadle);
    // The ladle jumps into the pot and is let go at once, so its scoop is still playing when it is
    // taken again and emptied on the plate.
    cook.jumpTo("guo/guo", kSlottedLadleBowl);
    cook.putDown();
    cook.down(cook.at(kLadle));
    cook.jumpTo(kVegetablePlate, kSlottedLadleBowl);
    cook.up();
    ASSERT_EQ(cook.step(), Stove::kBringWok);
    EXPECT_EQ(cook.shown("cailiao/cailiao2/shao/*"), 0) << "the ladle has been emptied";

    // Lets the scoop run out; its ending must not bring back the pot that has left in the
    // meantime.
    cook.wait(1.5);
    EXPECT_FALSE(cook.part("guo").visible());
    cook.playTo(Stove::kEnd);
}

TEST(Steak, ADroppedSteakReturnsToThePanAndAHeldSpatulaActsOnlyOnce) {
    Cook cook{Dish::kSteak};
    cook.playTo(Pan::kAskForFlip);
    cook.pickUp("cailiao/muchan");
    cook.jumpTo("chaoguo", kSpatulaBlade);
    cook.reach(Pan::kTurnHeatDown);
    // The spatula is still held from the flip, and carrying it across the button must not count as
    // pressing it.
    cook.glide(cook.at(HeatButtons::kDown));
    cook.putDown();
    EXPECT_EQ(cook.step(), Pan::kTurnHeatDown);
    EXPECT_EQ(heatLevel(cook), HeatButtons::kFull);

    cook.playTo(Pan::kServe);
    cook.pickUp("cailiao/muchan");
    dip(cook, "chaoguo/niupai_shu", kSpatulaBlade);
    // A lifted steak is no longer found under its name, and the putDown away from the plate has to
    // bring it back.
    EXPECT_FALSE(cook.find("niupai_shu"));
    cook.wait(2);
    EXPECT_FALSE(cook.find("tool_head")) << "the hand would point at where the spatula was";
    cook.putDown();
    EXPECT_TRUE(cook.find("niupai_shu"));
    EXPECT_TRUE(cook.handIsOn("tool_head", "cailiao/muchan")) << "the hand that fell due meanwhile is lost";
    cook.finishDish();
}

TEST(Steak, TongsTakenBeforeTheirHandIsDueGetItOnlyWhenPutBackUnused) {
    for (const bool serves : {false, true}) {
        SCOPED_TRACE(serves ? "serves the steak" : "puts the tongs back");
        // A fresh Cook for each pass, since the first one plays its dish to the end.
        Cook cook{Dish::kSteak};
        cook.playTo(Pan::kServe);
        cook.wait(0.5);
        cook.pickUp("cailiao/muchan");
        if (serves) {
            // With the steak served the tool has done its work, so the putDown must leave no hint;
            // unused, it must get the one that fell due.
            dip(cook, "chaoguo/niupai_shu", kSpatulaBlade);
            dip(cook, "chengpin/chengpin", kSpatulaBlade);
        }
        cook.wait(2);
        EXPECT_FALSE(cook.find("tool_head"));
        cook.putDown();
        EXPECT_EQ(cook.handIsOn("tool_head", "cailiao/muchan"), !serves);
        EXPECT_EQ(cook.step(), serves ? Pan::kAskForSauce : Pan::kServe);
        cook.finishDish();
    }
}

TEST(Steak, AHammerSnatchedOnItsWayInGetsItsHandOnlyOnceBackUnused) {
    Cook cook{Dish::kSteak};
    cook.playTo(Board::kFetchSteak);
    cook.pickUp("cailiao/niurou");
    cook.jumpTo("zhenban", kCentre);
    cook.up();
    // Short enough that the hammer is still fading in, which the assertion confirms before it is
    // snatched.
    cook.wait(0.4);
    ASSERT_LT(cook.part("chuizi").opacity(), Node::kOpaque) << "it has arrived already";
    cook.down(cook.at("chuizi"));
    cook.wait(1);
    ASSERT_TRUE(cook.inHand());
    EXPECT_FALSE(cook.find("tool_head"));
    cook.putDown();
    EXPECT_TRUE(cook.handIsOn("tool_head", "chuizi"));
}

}  // namespace
}  // namespace tansyfold
