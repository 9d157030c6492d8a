/*
 * Cooks the salmon by simulated touch and checks washing, cutting, the garlic panel and the
 * turning of four pieces in the pan. Each test plays its own SalmonCook to a step and then handles
 * the tool itself. A turn hides the tongs while its clip runs, so an empty inHand is the sign that
 * a piece was gripped, and a tool in hand again is the sign that the clip has ended.
 */
#include "game/recipes/salmon/JianSanWenYu1View.h"
#include "game/recipes/salmon/JianSanWenYu2View.h"
#include "game/recipes/salmon/JianSanWenYu3View.h"
#include "game/recipes/salmon/JianSanWenYuSuanView.h"
#include "support/AtEveryWindow.h"
#include "support/AtTheStove.h"

namespace tansyfold {
namespace {

using Sink = JianSanWenYu1View;
using Board = JianSanWenYu2View;
using Garlic = JianSanWenYuSuanView;
using Pan = JianSanWenYu3View;

struct SalmonCook : Cook {
    explicit SalmonCook(Outset outset = afterTutorial()) : Cook(Dish::kSalmon, std::move(outset)) {}

    /// Takes the tongs in the hand to the pan until they grip a piece.
    void gripAPiece() {
        // Picks the first piece that still shows its raw side. The tongs must be in hand and at
        // least one such piece must be left, since the result is dereferenced.
        const Node* piece = firstShown(view().nodes("chaoguo/yupai/*"));
        steer(centreOf(*piece), kTongsGrip, [this] { return !inHand(); });
    }
};

using SalmonWindows = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(SalmonWindows);

TEST_P(SalmonWindows, IsCookedByTouchAlone) {
    SalmonCook cook{afterTutorial({}, GetParam())};
    cook.pictureEveryStep();
    cook.finishDish();
    EXPECT_EQ(cook.heard("QX/CF/jianyu/pai.mp3"), 3) << "three cloves are smashed";
}

TEST(Salmon, TheFilletIsCleanAfter128MovesWhereverTheyGoAndHoweverOftenTheFingerLifts) {
    SalmonCook cook;
    cook.playTo(Sink::kWash);
    const auto rub = [&](int moves) {
        cook.down(cook.at("yupai_xi"));
        // Every move goes to a new point on a line away from the fillet, because only the number
        // of moves is meant to count.
        for (int move = 0; move < moves; ++move) cook.move({100.f + move, 100});
        cook.up();
    };
    // 100 and 27 make 127, one short of the goal; the single move of the third press is the 128th.
    rub(100);
    rub(27);
    EXPECT_EQ(cook.step(), Sink::kWash);
    rub(1);
    EXPECT_EQ(cook.step(), Sink::kTapOff);
    EXPECT_EQ(cook.part("yupai_xi_hao").opacity(), Node::kOpaque);
    EXPECT_EQ(cook.part("yupai_xi_hao").rotation(), cook.part("yupai_xi").rotation());
}

TEST(Salmon, TwoCutsPartTheFilletInFourThoughTheKnifeIsPutDownHalfway) {
    SalmonCook cook;
    cook.playTo(Board::kCutFillet);
    cook.pickUp("dao");
    cook.follow(cook.part("yupai/jindu/#0"), Cook::kKnifeTip);
    cook.follow(cook.part("yupai/jindu/#1"), Cook::kKnifeTip, 4);
    cook.putDown();
    EXPECT_EQ(cook.step(), Board::kCutFillet);
    // Six tagged parts show while only one cut is complete, and four remain once both are.
    EXPECT_EQ(cook.tagsShown("yupai/yupai/*/*").size(), 6u) << "the halves still hide their seams";

    cook.playTo(Board::kPlateFillet);
    EXPECT_EQ(cook.tagsShown("yupai/yupai/*/*").size(), 4u);
}

TEST(Salmon, TheGarlicCanBeFinishedAfterStrokesThatStopShort) {
    SalmonCook cook;
    cook.playTo(Garlic::kPeel);
    const Vec2 stem = Cook::centreOf(*cook.view().nodes("pi/*").back());
    // Five units are too short a pull to peel anything, and the step must survive the attempt.
    cook.drag(stem, stem + Vec2{0, 5});
    EXPECT_EQ(cook.step(), Garlic::kPeel);

    cook.playTo(Garlic::kAskToSmash);
    // Runs from the last mark to the first, so it must earn nothing; playing on to the end then
    // shows that it did no harm either.
    cook.drag(cook.at("jindu/#6"), cook.at("jindu/#0"));
    EXPECT_EQ(cook.step(), Garlic::kAskToSmash) << "a path is not traced backwards";
    cook.playTo(Board::kEnd);
    EXPECT_TRUE(Cook::isShown(cook.part("suan")));
}

TEST(Salmon, TheTongsTurnOnePieceASecondAndItsFriedSideTakesItsPlace) {
    SalmonCook cook;
    cook.playTo(Pan::kTurnFish);
    cook.pickUp("cailiao/cailiao2/jiazi");
    const Node& right = cook.part("chaoguo/yupai/#2");
    cook.steer(Cook::centreOf(right), kTongsGrip, [&] { return !cook.inHand(); });
    // Sweeps the finger over the other pieces during the clip. Index 2 carries tag 3, so only 3
    // may be missing from the raw side, and it joins the fried side only when the clip is over.
    cook.glide(cook.finger() - Vec2{300, 0});
    EXPECT_EQ(cook.tagsShown("chaoguo/yupai/*"), (std::vector{1, 2, 4}));
    EXPECT_TRUE(cook.tagsShown("chaoguo/yupai_shu/*").empty());

    cook.wait(1);
    EXPECT_TRUE(cook.inHand());
    EXPECT_EQ(cook.tagsShown("chaoguo/yupai_shu/*"), std::vector{3});
    cook.putDown();
    EXPECT_EQ(cook.step(), Pan::kTurnFish);
}

TEST(Salmon, TheTongsWaitWhereATurnHidThemWhileTheFingerMovesOn) {
    SalmonCook cook;
    cook.playTo(Pan::kTurnFish);
    cook.pickUp("cailiao/cailiao2/jiazi");
    expectToolToWaitForItsClip(cook, "chaoguo/yupai/#2", kTongsGrip);
    EXPECT_EQ(cook.tagsShown("chaoguo/yupai/*"), (std::vector{1, 2, 4})) << "one turn, and no more";
    cook.putDown();
}

TEST(Salmon, TheLastTurnDoesNotBringBackTheWineThatWasPouredMeanwhile) {
    SalmonCook cook;
    cook.playTo(Pan::kTurnFish);
    cook.pickUp("cailiao/cailiao2/jiazi");
    for (int piece = 0; piece < 4; ++piece) {
        // The tongs must be back from the previous turn before they can be steered to another
        // piece.
        ASSERT_TRUE(cook.waitUntil([&] { return cook.inHand(); }));
        cook.gripAPiece();
    }
    // Let go at once after the fourth grip, so the last turn is still playing when the wine is
    // taken and poured.
    cook.putDown();
    cook.down(cook.at("cailiao/cailiao2/liaojiu"));
    cook.move(cook.at("chaoguo"));
    ASSERT_EQ(cook.step(), Pan::kPourWine);
    // Gives that turn time to end. Its ending shows the tongs again in the earlier cases, and here
    // it must not put the wine back in the hand.
    cook.wait(1);
    EXPECT_FALSE(cook.inHand());
    cook.putDown();

    cook.finishDish();
}

}  // namespace
}  // namespace tansyfold
