/*
 * Drives small widgets with simulated touches and elapsed time, then judges them by callbacks,
 * offsets or pixels of the drawn picture. A Rig comes first in each test, and the widgets are then
 * added under the root of the stage. Nodes count y from the bottom while pictures count rows from
 * the top, so y 20 in a window 80 high is row 60.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/widgets/Lines.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TiledFade.h"
#include "engine/widgets/Trail.h"
#include "player/Rig.h"

namespace tansyfold {
namespace {

constexpr Size kSmallWindow{80, 80};

template <class T = Sprite>
T& addWhiteSheet(Node& parent) {
    T& sheet = parent.add<T>();
    sheet.setImage(Image(80, 80, kWhite));
    sheet.setAnchor({});
    return sheet;
}

TEST(TableView, TellsATapFromAScrollAndComesToRestWithinItsEnds) {
    Rig rig;
    TableView& table = stage().root().add<TableView>(Size{200, 300});
    table.setTouchEnabled(true);
    for (int i = 0; i < 10; ++i) table.addCell({200, 100});
    std::vector<int> tapped;
    table.setOnCellTapped([&tapped](int cell) { tapped.push_back(cell); });

    // A move of 4 is still a tap. The table starts at its top end, so y 250 lies in cell 0.
    rig.drag({100, 250}, {100, 254});
    rig.drag({100, 250}, {100, 20});  // past the top
    rig.wait(1);
    // The view's 300 less ten cells of 100 gives -700, the offset at which the top cell touches
    // the upper edge.
    EXPECT_EQ(table.offset(), (Vec2{0, -700}));
    for (int i = 0; i < 3; ++i) rig.drag({100, 20}, {100, 600});
    rig.wait(3);
    EXPECT_EQ(table.offset(), Vec2{});
    rig.tap({100, 50});
    // Lies above the table, which is 300 high, and so adds no cell.
    rig.tap({100, 350});
    EXPECT_EQ(tapped, (std::vector{0, 9}));
}

TEST(Menu, ActsOnlyWhenLiftedOverAShownItem) {
    Rig rig;
    int chosen = 0;
    Sprite& item = stage().root().add<Menu>().addItem("ui/close.png", [&chosen](Sprite&) { ++chosen; });
    item.setPosition({100, 100});
    rig.tap(item);
    rig.drag({100, 100}, {400, 100});
    rig.down({100, 100});
    stage().input().cancel();  // which ends it like a lift
    rig.frame();
    item.setVisible(false);
    rig.tap(item);
    // The plain tap and the cancelled press count; lifting away from the item or tapping it while
    // hidden does not.
    EXPECT_EQ(chosen, 2);
}

TEST(TiledFade, ClearsFromTheTopRight) {
    Rig rig({.window = kSmallWindow});
    TiledFade& cover = stage().root().add<TiledFade>();
    cover.setSize(kSmallWindow);
    addWhiteSheet(cover);
    cover.run(cover.fadeOutTiles(8, 1));
    rig.wait(0.5);
    EXPECT_EQ(rig.picture().at(75, 5), kBlack);
    EXPECT_EQ(rig.picture().at(0, 79), kWhite);
    rig.wait(0.5);
    EXPECT_EQ(rig.picture(), Image(80, 80, kBlack));
}

TEST(ProgressBar, UncoversItsPictureFromTheLeft) {
    Rig rig({.window = kSmallWindow});
    addWhiteSheet<ProgressBar>(stage().root()).setPercent(25);
    // A quarter of 80 columns is 20, so column 19 is the last one uncovered.
    EXPECT_EQ(rig.picture().at(19, 40), kWhite);
    EXPECT_EQ(rig.picture().at(20, 40), kBlack);
}

TEST(Lines, StayWhileATrailFades) {
    Rig rig({.window = kSmallWindow});
    stage().root().add<Lines>().addLine({{0, 70}, {80, 70}, 4, kWhite});
    Trail& trail = stage().root().add<Trail>(TrailStyle{.picture = "streak.png"});
    // The trail needs two places to stretch between, and column 40 lies midway.
    for (const float x : {0.f, 80.f}) {
        trail.setPosition({x, 20});
        rig.frame();
    }
    EXPECT_GT(rig.picture().at(40, 60).r, 100);
    rig.wait(1);
    EXPECT_EQ(rig.picture().at(40, 60), kBlack);
    EXPECT_EQ(rig.picture().at(40, 10), kWhite);
}

}  // namespace
}  // namespace tansyfold
