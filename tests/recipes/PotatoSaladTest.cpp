#include "engine/nodes/ProgressBar.h"
#include "game/recipes/potato_salad/TuDouShaLa1View.h"
#include "game/recipes/potato_salad/TuDouShaLa2View.h"
#include "game/recipes/potato_salad/TuDouShaLa3View.h"
#include "game/recipes/potato_salad/TuDouShaLaJiDanView.h"
#include "game/recipes/potato_salad/TuDouShaLaJiaoBanView.h"
#include "game/recipes/potato_salad/TuDouShaLaTuDouNiView.h"
#include "support/AtTheStove.h"

namespace tansyfold {
namespace {

using Board = TuDouShaLa1View;
using Pot = TuDouShaLa2View;
using Bowl = TuDouShaLa3View;
using Egg = TuDouShaLaJiDanView;

constexpr char kMixerSound[] = "QX/CF/jiaoban.mp3";

struct SaladCook : Cook {
    explicit SaladCook(Outset outset = afterTutorial())
        : Cook(Dish::kPotatoSalad, "potato_salad", std::move(outset)) {}

    template <class Panel>
    void playToPanel() {
        playUntil([this] { return sees<Panel>(); });
    }
    /// Moves the finger to and fro on the spot.
    void jiggle(int moves) {
        for (int i = 0; i < moves; ++i) move(finger() + Vec2{i % 2 == 0 ? 2.f : -2.f, 0});
    }
    float percent(std::string_view bar) const { return view().ui<ProgressBar>(bar).percent(); }
    int shown(std::string_view pattern) const {
        return static_cast<int>(
            std::ranges::count_if(view().nodes(pattern), [](Node* n) { return isShown(*n); }));
    }
    /// Whether a hand of this name is on the node.
    bool handIsOn(std::string_view hand, std::string_view pattern) const {
        return find(hand) && part(pattern).worldBox().contains(node(hand).worldPosition());
    }
};

using PotatoSaladWindows = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(PotatoSaladWindows);

TEST_P(PotatoSaladWindows, IsCookedByTouchAlone) {
    SaladCook cook{afterTutorial({}, GetParam())};
    cook.finishDish();
}

TEST(PotatoSalad, EachCutTurnsAPieceIntoSlicesUntilNothingIsLeft) {
    constexpr Vec2 kBladeMiddle{0.36f, 0.74f};
    SaladCook cook;
    cook.playTo(Board::kSlicePotatoes);
    cook.pickUp("dao");
    int cuts = 0;
    for (int piecesLeft : {7, 6, 4, 3, 2, 0}) {
        cook.follow(cook.part("qie/tudou/jindu").childAt(cuts++), kBladeMiddle);
        EXPECT_EQ(cook.shown("qie/tudou/tudou/*"), piecesLeft);
        EXPECT_EQ(cook.shown("qie/tudou/pian/*"), cuts);
    }
    EXPECT_EQ(cook.step(), Board::kSlicePotatoes);
    cook.putDown();
    EXPECT_EQ(cook.step(), Board::kPlatePotatoes);
}

TEST(PotatoSalad, ALadleThatIsPutDownFullKeepsItsLoadAndOneThatIsHeldOnSkipsNothing) {
    SaladCook cook;
    cook.playTo(Pot::kLadlePotatoes);
    EXPECT_EQ(cook.loops(), std::vector<std::string>{kBurningSound});
    cook.pickUp("laoshao_tudou");
    dip(cook, "guo/guo", kSlottedLadleBowl);
    cook.putDown();
    cook.wait(1);
    EXPECT_EQ(cook.shown("laoshao_tudou/#0"), 1);
    EXPECT_EQ(cook.shown("guo/cailiao/tudou"), 0);

    cook.pickUp("laoshao_tudou");
    EXPECT_TRUE(cook.handIsOn("tishiquan_head", "zhushu/tudou"));
    dip(cook, "zhushu/tudou", kSlottedLadleBowl);
    cook.wait(4);
    cook.glide(Cook::centreOf(cook.part("guo/guo")));
    cook.glide(Cook::centreOf(cook.part("luzao/luzao")));
    cook.putDown();
    EXPECT_EQ(cook.step(), Pot::kLadleEggs);
    EXPECT_EQ(cook.shown("guo/cailiao/jidan"), 1);
    EXPECT_EQ(cook.shown("laoshao_tudou"), 0);
    cook.finishDish();
}

TEST(PotatoSalad, MashingCountsOnlyMovesInTheBowlAndKeepsThemOverABreak) {
    constexpr Vec2 kBeaters{0.48f, 0.72f};
    SaladCook cook;
    cook.playToPanel<TuDouShaLaTuDouNiView>();
    cook.pickUp("jiaobanji");
    cook.jiggle(20);
    EXPECT_EQ(cook.percent("jindutiao/bar"), 0);

    const Vec2 bowl = Cook::centreOf(cook.part("kuang"));
    cook.steer(bowl, kBeaters, [&] { return cook.part("kuang/tudou1").opacity() == 0; });
    const Vec2 inBowl = cook.finger();
    cook.putDown();
    EXPECT_EQ(cook.percent("jindutiao/bar"), 33);
    EXPECT_TRUE(cook.loops().empty());

    cook.pickUp("jiaobanji");
    EXPECT_EQ(cook.loops(), std::vector<std::string>{kMixerSound});
    cook.move(inBowl);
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
    SaladCook cook;
    cook.playTo(Bowl::kAskForEgg);
    const Vec2 eggs = Cook::centreOf(cook.part("cailiao/jidan"));
    cook.playTo(Egg::kDice);
    const Vec2 knifeHome = cook.part("dao").worldPosition();
    for (int taps = 0; taps < 20; ++taps) cook.tap(eggs);
    EXPECT_GT(cook.part("dao").worldPosition().y, knifeHome.y + 300) << "the knife has started again";

    const Vec2 corner = cook.part("jidan/#0/#3").worldPosition();
    const Node& piece = cook.part("jidan/#0/#3");
    cook.pickUp("dao");
    for (Node* line : cook.view().nodes("jindu/*")) cook.follow(*line, Cook::kKnifeTip);
    cook.wait(0.4);
    cook.snap("_diced");
    EXPECT_NEAR(piece.worldPosition().x, corner.x - 27, 0.1);
    EXPECT_NEAR(piece.worldPosition().y, corner.y - 24, 0.1);
    cook.up();

    for (int taps = 0; taps < 30; ++taps) cook.tap(eggs);
    EXPECT_FALSE(cook.sees<Egg>());
    EXPECT_EQ(cook.step(), Bowl::kAskForCucumber);
}

TEST(PotatoSalad, StirringTakes150MovesAndServingThreeSpoonfuls) {
    constexpr Vec2 kSpoonBowl{0.2f, 0.15f};
    SaladCook cook;
    cook.playToPanel<TuDouShaLaJiaoBanView>();
    cook.wait(1);
    cook.down(Cook::centreOf(cook.part("jiaobanji")));
    cook.jiggle(149);
    EXPECT_EQ(cook.loops(), std::vector<std::string>{kMixerSound});
    cook.jiggle(5);
    EXPECT_TRUE(cook.loops().empty());
    EXPECT_EQ(cook.part("kuang/shala4").opacity(), 240);
    cook.up();

    cook.reach(Bowl::kServe);
    cook.pickUp("shaozi");
    for (const auto& [inBowl, onDish] : {std::pair{0.78f, 0.4f}, {0.56f, 0.66f}, {0.f, 1.f}}) {
        dip(cook, "shalawan", kSpoonBowl);
        dip(cook, "chengpin", kSpoonBowl);
        EXPECT_EQ(cook.part("shalawan/shala").scale().x, inBowl);
        EXPECT_EQ(cook.part("chengpin/#0").scale().x, onDish);
    }
    cook.wait(0.5);
    cook.glide(Cook::centreOf(cook.part("shalawan")) + Vec2{250, 0});
    EXPECT_EQ(cook.shown("shalawan"), 1) << "a fourth spoonful is being taken";
    EXPECT_EQ(cook.step(), Bowl::kServe);
    cook.putDown();
    cook.expectDishFinished();
}

}  // namespace
}  // namespace tansyfold
