/*
 * Cooks the potato salad by simulated touch and checks the cutting board, the pot, the mashing
 * panel, the bowl, the egg panel and the stirring panel. Each test starts its own Cook, plays to a
 * step or panel and then makes the touches in question one by one. Progress is read from what is
 * on show, such as node counts, opacity, scale and looping sounds, and from the step of the view.
 * Extra moves, taps and early takes are put in on purpose, to show that they neither skip a step
 * nor repeat one.
 */
#include "game/recipes/potato_salad/TuDouShaLa1View.h"
#include "game/recipes/potato_salad/TuDouShaLa2View.h"
#include "game/recipes/potato_salad/TuDouShaLa3View.h"
#include "game/recipes/potato_salad/TuDouShaLaJiDanView.h"
#include "game/recipes/potato_salad/TuDouShaLaJiaoBanView.h"
#include "game/recipes/potato_salad/TuDouShaLaTuDouNiView.h"
#include "support/AtEveryWindow.h"
#include "support/AtTheStove.h"

namespace tansyfold {
namespace {

using Board = TuDouShaLa1View;
using Pot = TuDouShaLa2View;
using Bowl = TuDouShaLa3View;
using Egg = TuDouShaLaJiDanView;

// The part of the mixer that has to reach the bowl when the tool is steered there.
constexpr Vec2 kBeaters{0.48f, 0.72f};

using PotatoSaladWindows = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(PotatoSaladWindows);

TEST_P(PotatoSaladWindows, IsCookedByTouchAlone) {
    Cook cook{Dish::kPotatoSalad, afterTutorial({}, GetParam())};
    cook.pictureEveryStep();
    cook.finishDish();
}

TEST(PotatoSalad, EachCutTurnsAPieceIntoSlicesUntilNothingIsLeft) {
    Cook cook{Dish::kPotatoSalad};
    cook.playTo(Board::kSlicePotatoes);
    cook.pickUp("dao");
    int cuts = 0;
    // A cut may use up one piece or two: the third goes from 6 to 4 and the last from 2 to 0. The
    // slices grow by one each time, and as cuts is raised while the line is chosen, it already
    // equals their number in the checks.
    for (int piecesLeft : {7, 6, 4, 3, 2, 0}) {
        cook.follow(cook.part("qie/tudou/jindu").childAt(cuts++), Cook::kBladeMiddle);
        EXPECT_EQ(cook.shown("qie/tudou/tudou/*"), piecesLeft);
        EXPECT_EQ(cook.shown("qie/tudou/pian/*"), cuts);
    }
    // The board is empty but the knife is still held, and only putting it down moves the step on.
    EXPECT_EQ(cook.step(), Board::kSlicePotatoes);
    cook.putDown();
    EXPECT_EQ(cook.step(), Board::kPlatePotatoes);
}

TEST(PotatoSalad, ALadleThatIsPutDownFullKeepsItsLoadAndOneThatIsHeldOnSkipsNothing) {
    Cook cook{Dish::kPotatoSalad};
    cook.playTo(Pot::kLadlePotatoes);
    EXPECT_EQ(cook.loops(), std::vector<std::string>{kBurningSound});
    cook.pickUp("laoshao_tudou");
    dip(cook, "guo/guo", kSlottedLadleBowl);
    cook.putDown();
    cook.wait(1);
    // The load stays in the ladle and does not go back to the pot, which is why both nodes are
    // checked.
    EXPECT_EQ(cook.shown("laoshao_tudou/#0"), 1);
    EXPECT_EQ(cook.shown("guo/cailiao/tudou"), 0);

    cook.pickUp("laoshao_tudou");
    EXPECT_TRUE(cook.handIsOn("tishiquan_head", "zhushu/tudou"));
    dip(cook, "zhushu/tudou", kSlottedLadleBowl);
    // The emptied ladle is held for four seconds and then taken over the pot and the stove again.
    // The eggs must still be in the pot, since a ladle that is held on may not start the next
    // step.
    cook.wait(4);
    cook.glide(cook.at("guo/guo"));
    cook.glide(cook.at("luzao/luzao"));
    cook.putDown();
    EXPECT_EQ(cook.step(), Pot::kLadleEggs);
    EXPECT_EQ(cook.shown("guo/cailiao/jidan"), 1);
    EXPECT_EQ(cook.shown("laoshao_tudou"), 0);
    cook.finishDish();
}

TEST(PotatoSalad, MashingCountsOnlyMovesInTheBowlAndKeepsThemOverABreak) {
    Cook cook{Dish::kPotatoSalad};
    cook.playToPanel<TuDouShaLaTuDouNiView>();
    cook.pickUp("jiaobanji");
    // These moves are made where the mixer was picked up, outside the bowl, so they earn nothing.
    cook.jiggle(20);
    EXPECT_EQ(cook.percent("jindutiao/bar"), 0);

    const Vec2 bowl = cook.at("kuang");
    cook.steer(bowl, kBeaters, [&] { return cook.part("kuang/tudou1").opacity() == 0; });
    // Remembered because the next pickUp takes the finger back to the mixer's own place, and the
    // work has to go on from inside the bowl.
    const Vec2 inBowl = cook.finger();
    cook.putDown();
    EXPECT_EQ(cook.percent("jindutiao/bar"), 33);
    EXPECT_TRUE(cook.loops().empty());

    cook.pickUp("jiaobanji");
    EXPECT_EQ(cook.loops(), std::vector<std::string>{kMixerSound});
    cook.move(inBowl);
    // After the break 100 moves are not quite enough and one more is. The mixer then leaves the
    // hand although the finger is still down.
    cook.jiggle(100);
    EXPECT_TRUE(cook.inHand());
    cook.jiggle(1);
    EXPECT_FALSE(cook.inHand());
    EXPECT_EQ(cook.percent("jindutiao/bar"), 100);
    EXPECT_TRUE(cook.loops().empty());
    cook.up();
    EXPECT_EQ(cook.sees<Bowl>()->getStep(), Bowl::kAskForEgg);
}

TEST(PotatoSalad, TheEggPanelOpensOnceAndStrayTapsInItChangeNothing) {
    Cook cook{Dish::kPotatoSalad};
    cook.playTo(Bowl::kAskForEgg);
    // Taken while the bowl is on top, because the taps below must land on this spot when the egg
    // panel covers it.
    const Vec2 eggs = cook.at("cailiao/jidan");
    cook.playTo(Egg::kDice);
    const Vec2 knifeHome = cook.part("dao").worldPosition();
    for (int taps = 0; taps < 20; ++taps) cook.tap(eggs);
    // Opening the panel again would put the knife back at its start; being over 300 units above
    // that shows that it went on undisturbed.
    EXPECT_GT(cook.part("dao").worldPosition().y, knifeHome.y + 300) << "the knife has started again";

    // The position is copied before the cuts and the node is kept by reference, so the two can be
    // compared once the piece has moved.
    const Vec2 corner = cook.part("jidan/#0/#3").worldPosition();
    const Node& piece = cook.part("jidan/#0/#3");
    cook.pickUp("dao");
    for (Node* line : cook.view().nodes("jindu/*")) cook.follow(*line, Cook::kKnifeTip);
    cook.wait(0.4);
    cook.keep("_diced");
    EXPECT_NEAR(piece.worldPosition().x, corner.x - 27, 0.1);
    EXPECT_NEAR(piece.worldPosition().y, corner.y - 24, 0.1);
    cook.up();

    // Tapping goes on while the panel closes, and the bowl must then ask for cucumber without
    // opening the egg panel a second time.
    for (int taps = 0; taps < 30; ++taps) cook.tap(eggs);
    EXPECT_FALSE(cook.sees<Egg>());
    EXPECT_EQ(cook.step(), Bowl::kAskForCucumber);
}

TEST(PotatoSalad, TheShelledEggHidesItsYolkUntilTheFirstCut) {
    Cook cook{Dish::kPotatoSalad};
    cook.playTo(Egg::kDice);
    EXPECT_EQ(cook.shown("baidan"), 1);
    cook.pickUp("dao");
    cook.follow(*cook.view().nodes("jindu/*").front(), Cook::kKnifeTip);
    cook.wait(0.4);
    EXPECT_EQ(cook.shown("baidan"), 0);
    cook.up();
}

TEST(PotatoSalad, StirringTakes150MovesAndServingThreeSpoonfuls) {
    constexpr Vec2 kSpoonBowl{0.2f, 0.15f};
    Cook cook{Dish::kPotatoSalad};
    cook.playToPanel<TuDouShaLaJiaoBanView>();
    cook.wait(1);
    cook.down(cook.at("jiaobanji"));
    cook.jiggle(149);
    EXPECT_EQ(cook.loops(), std::vector<std::string>{kMixerSound});
    // Moves 150 to 154: the first of them completes the stirring, which ends the mixer's loop
    // while the finger is down.
    cook.jiggle(5);
    EXPECT_TRUE(cook.loops().empty());
    EXPECT_EQ(cook.part("kuang/shala4").opacity(), 240);
    cook.up();

    cook.reach(Bowl::kServe);
    cook.pickUp("shaozi");
    // Each row gives the scale left in the bowl and the scale on the dish after one spoonful,
    // ending at 0 and 1.
    for (const auto& [inBowl, onDish] : {std::pair{0.78f, 0.4f}, {0.56f, 0.66f}, {0.f, 1.f}}) {
        dip(cook, "shalawan", kSpoonBowl);
        dip(cook, "chengpin", kSpoonBowl);
        EXPECT_EQ(cook.part("shalawan/shala").scale().x, inBowl);
        EXPECT_EQ(cook.part("chengpin/#0").scale().x, onDish);
    }
    cook.wait(0.5);
    cook.glide(cook.at("shalawan") + Vec2{250, 0});
    EXPECT_EQ(cook.shown("shalawan"), 1) << "a fourth spoonful is being taken";
    EXPECT_EQ(cook.step(), Bowl::kServe);
    cook.putDown();
    cook.expectDishFinished();
}

TEST(PotatoSalad, TheMixerIsTakenAheadOfItsHandAndAFingerAheadOfTheEggsHandLeavesNoHandBehind) {
    Cook cook{Dish::kPotatoSalad};
    cook.playToPanel<TuDouShaLaTuDouNiView>();
    // Early enough that the hand has not come yet, so the take is ahead of its hint.
    cook.wait(0.3);
    cook.down(cook.at("jiaobanji"));
    EXPECT_TRUE(cook.inHand()) << "the panel refuses the mixer until its hand has come";
    cook.wait(1);
    EXPECT_FALSE(cook.find("tool_head")) << "the hand would point at where the mixer was";
    cook.putDown();
    EXPECT_TRUE(cook.handIsOn("tool_head", "jiaobanji")) << "the hand that fell due meanwhile is lost";

    cook.pickUp("jiaobanji");
    cook.steer(cook.at("kuang"), kBeaters, [&] { return !cook.inHand(); });
    cook.up();
    // The tap falls before the hand over the eggs has appeared. It must not open the egg panel,
    // and the hand must still arrive afterwards.
    cook.wait(0.35);
    cook.tap(cook.sees<Bowl>()->node("cailiao/jidan"));
    cook.wait(1);
    ASSERT_FALSE(cook.sees<Egg>());
    EXPECT_TRUE(cook.handIsOn("click_head", "cailiao/jidan"));
}

}  // namespace
}  // namespace tansyfold
