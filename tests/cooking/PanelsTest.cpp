/*
 * Opens single cooking panels over a butter potato dish and works them with a simulated finger.
 * The fixture counts how often a panel reports that it has closed, and the tests read progress
 * bars, sounds and hint nodes to see how far the work has come. A small mixer panel built in code
 * stands beside the real ones, so that the stirring base class can be tried with known positions.
 * The last test needs no panel and checks only how nested step changes run.
 */
#include "engine/nodes/ProgressBar.h"
#include "game/cooking/StepToolView.h"
#include "game/cooking/panels/JiaoBanView.h"
#include "game/cooking/peeling/HuLuoBoPiView.h"
#include "game/cooking/peeling/YangCongPiView.h"
#include "game/ui/HeadManager.h"
#include "support/Cook.h"

namespace tansyfold {
namespace {

/// Opens a panel over whatever recipe is at hand, and counts its reports. The play-throughs picture every
/// step of the panels, so this cook leaves the gallery alone.
struct CookingPanel : testing::Test {
    // The recipe has to move on from its first step before the panel goes over it. The closing
    // callback is set at once, ahead of any wait, so no report can be missed, and the 0.6 s
    // afterwards gives the panel time to open.
    template <class Panel, class... Args>
    void open(Args&&... args) {
        cook.waitUntil([this] { return cook.step() != kStepBuilt; });
        HeadManager::removeMoveHead();
        cook.view().open<Panel>(std::forward<Args>(args)...).setOnClosed([this] { ++reports; });
        cook.wait(0.6);
    }
    float percent(std::string_view bar) { return cook.view().ui<ProgressBar>(bar).percent(); }

    Cook cook{Dish::kButterPotato, "", afterTutorial()};
    int reports = 0;
};

// A stroke counts whole or not at all. Each of the five is worth 20 percent, so the bar reads 0
// after the broken one and 20 after the first full one.
TEST_F(CookingPanel, ACarrotTakesFiveWholeStrokes) {
    int peeled = 0;
    open<HuLuoBoPiView>([&] { ++peeled; });
    cook.wait(0.3);
    cook.down(Cook::centreOf(cook.part("dao")));
    EXPECT_FALSE(cook.inHand()) << "the peeler is still sliding in";
    cook.up();

    cook.pickUp("dao");
    cook.follow(cook.part("jindu/#0"), Cook::kPeelerTip, 3);
    cook.putDown();
    EXPECT_EQ(percent("jindutiao/bar"), 0);

    // The finger stays down after a stroke: the peeler must leave it all the same, and come back.
    cook.pickUp("dao");
    cook.follow(cook.part("jindu/#0"), Cook::kPeelerTip);
    cook.wait(1.5);
    EXPECT_FALSE(cook.find("drop_view"));
    EXPECT_EQ(percent("jindutiao/bar"), 20);
    cook.up();

    for (const char* line : {"jindu/#1", "jindu/#2", "jindu/#3", "jindu/#4"})
        cook.cut(line, Cook::kPeelerTip);
    cook.wait(0.2);
    // The callback handed to the panel runs before the closing report: after 0.2 s the pair is 1
    // and 0, and a second later 1 and 1.
    EXPECT_EQ(std::pair(peeled, reports), std::pair(1, 0)) << "the carrot lands while the panel closes";
    cook.wait(1);
    EXPECT_EQ(std::pair(peeled, reports), std::pair(1, 1));
}

// The steps must come in this order, as each leaves the onion in the state the next one works on.
TEST_F(CookingPanel, AnOnionIsTrimmedHalvedSkinnedAndSliced) {
    open<YangCongPiView>();
    cook.cut("yangcong/jindu/*");
    cook.press("dao");
    EXPECT_EQ(cook.heard("cuowutishi.mp3"), 1) << "the knife has no use while the onion is turned";
    cook.trace("yangcong/xuanzhuan");
    cook.cut("yangcong/jindu1");

    cook.reach(YangCongPiView::kPullSkin);
    cook.rubOff("qupi/pi/#0/*");
    // The skin comes off in two halves worth 50 percent each, and the hints of a finished half go
    // with it.
    EXPECT_EQ(percent("jindutiao/bar"), 50);
    EXPECT_EQ(cook.findAll("tishiquan_head").size(), 2u) << "only the arrow and the hand of the other half";
    cook.rubOff("qupi/pi/#1/*");
    EXPECT_FALSE(cook.find("tishiquan_head"));

    cook.cut("qupi/jindu/*");
    cook.wait(1);
    EXPECT_EQ(reports, 1);
}

/// A bowl that is done after ten moves.
class TenStirs : public JiaoBanView {
    // The parts are named and placed before the base class runs, so that it finds them when it
    // starts.
    void onRun() override {
        setUINode(&add<Node>());
        addPart(ui(), "jiaobanji").setPosition({640, 340});
        addPart(addPart(ui(), "kuang"), "zhuan");
        addPart(ui(), "jindu").add<ProgressBar>().setName("bar");
        JiaoBanView::onRun();
    }
    void addJinDu() override {
        // Equality rather than "at least" makes the ending start once, however many moves follow
        // the tenth.
        if (++moves_ == 10) addEndAction(true);
    }
    static Node& addPart(Node& parent, const char* name) {
        Node& part = parent.add<Node>();
        part.setName(name);
        part.setSize({100, 100});
        return part;
    }

    int moves_ = 0;
};

TEST_F(CookingPanel, TheMixerStaysInTheBowlHumsWhileHeldAndClosesAtTheLift) {
    open<TenStirs>();
    Node& mixer = cook.part("jiaobanji");
    // This drag starts away from the mixer, so it must neither move it nor start its sound.
    cook.drag({100, 300}, {500, 300}, 10);
    EXPECT_EQ(cook.heard("QX/CF/jiaoban.mp3"), 0);

    cook.down(Cook::centreOf(mixer));
    cook.move({1100, 20});
    // The finger goes far beyond the bowl, and the mixer stops at the limit of its range.
    EXPECT_EQ(mixer.position(), (Vec2{684, 274}));
    cook.move({1090, 30});
    // The finger comes back by 10 each way and the mixer follows at once, from 684, 274 to 674,
    // 284. The way the finger went beyond the limit is not owed back first.
    EXPECT_EQ(mixer.position(), (Vec2{674, 284}));
    EXPECT_EQ(cook.loops().size(), 1u);
    cook.up();
    EXPECT_TRUE(cook.loops().empty());

    cook.down(Cook::centreOf(mixer));
    cook.glide(cook.finger() + Vec2{0, 100}, 5);
    cook.wait(1);
    // The stirring is done by now, but the panel stays open for as long as the finger holds the
    // mixer.
    EXPECT_EQ(reports, 0);
    cook.up();
    cook.wait(1);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(cook.loops().empty());
    EXPECT_FALSE(cook.find("tishiquan_head"));
}

TEST_F(CookingPanel, AToolTrayRunsAStepInsideTheOneThatAskedForIt) {
    struct Tray : StepToolView {
        void decodeStep() override {
            // The inner change runs its whole step before this call returns. The outer step then
            // reads the step number afresh and finds 3, so both entries are 3; a postponed change
            // would have left 2 and then 3.
            if (getStep() == 2) changeStep(3);
            left.push_back(getStep());
        }
        std::vector<GAME_STEP> left;
    };
    const auto tray = makeNode<Tray>();
    tray->changeStep(2);
    EXPECT_EQ(tray->left, (std::vector{3, 3}));
}

}  // namespace
}  // namespace tansyfold
