/*
 * Plays the task and achievement panels through touches and checks what they show and store. Each
 * test starts from saved progress behind the tutorial, enters the restaurant and opens a panel by
 * tapping its node. Results are read from the saved values and from the nodes on show. Waits
 * between the steps matter, because rows are hidden and come back over time, and a check made too
 * early would see the old state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nodes/ProgressBar.h"
#include "game/progress/achievements/ChengJiuIconView.h"
#include "game/progress/achievements/ChengJiuView.h"
#include "game/progress/state/Deed.h"
#include "game/progress/tasks/RenWuView.h"
#include "progress/Panels.h"

namespace tansyfold {
namespace {

TEST(TaskPanel, PaysEachFinishedTaskOnceAndNoOther) {
    Player player{
        afterTutorial(withTasks({1, 4, 8}, {{"renwu1_num", 3}, {"renwu4_num", 5}, {"renwu8_num", 6}}))};
    player.enter(CURRENTSCENE::kRestaurant);
    tapAndSettle(player, "renwu");
    EXPECT_EQ(textOf(player, "icon/#2/info"), "Serve 20 guests 5/20");
    EXPECT_EQ(player.node("icon/#2/jindu/bar").as<ProgressBar>()->percent(), 25);

    // Row 2 stands at 5 of 20 and must pay nothing, and the second tap on row 1 must not pay
    // again.
    for (const char* row : {"icon/#1", "icon/#2", "icon/#1"}) tapAndSettle(player, row);
    player.gallery("progress/tasks");
    EXPECT_EQ(player.saved("jinbi"), 1200);
    EXPECT_EQ(player.saved("renwu1_lingqu"), 1);
    EXPECT_EQ(player.findAll("duigou").size(), 1u);
    tapAndSettle(player, "close");
    EXPECT_FALSE(player.sees<RenWuView>());
}

TEST(TaskPanel, TurnsOverToThreeNewTasksThatDoNotLookFinished) {
    Player player{
        afterTutorial(withTasks({2, 5, 10}, {{"renwu2_num", 5}, {"renwu5_num", 3}, {"renwu10_num", 2000}}))};
    player.enter(CURRENTSCENE::kRestaurant);
    tapAndSettle(player, "renwu");
    const char* const rows[] = {"icon/#1", "icon/#2", "icon/#3"};
    // These taps follow each other without a pause, two frames apiece, so all of them fall before
    // the rows have turned over.
    for (const char* row : rows) player.tap(row);
    player.tap("icon/#3");  // still shows the old task, but stands for a new one
    EXPECT_EQ(player.saved("jinbi"), 2700);

    player.wait(1.6);
    // At this point, 1.6 seconds on, the old rows are gone and the new ones have yet to come.
    for (const char* row : rows) EXPECT_FALSE(player.find(row));
    player.wait(1.7);
    // A std::string, because the paths below are made with +.
    for (const std::string row : rows) {
        EXPECT_EQ(player.node(row).scale(), (Vec2{1, 1}));
        // The space before the 0 matters: "10/20" contains "0/" too, but not " 0/".
        EXPECT_NE(textOf(player, row + "/info").find(" 0/"), std::string::npos);
        EXPECT_EQ(pictureOf(player, row + "/jinbi"), "QX/UI/renwu/jiangli.png");
    }
    EXPECT_FALSE(player.find("duigou"));
}

/// The achievement rows that are built, from the top down.
std::vector<ChengJiuIconView*> rowsShown(const Player& player) {
    std::vector<ChengJiuIconView*> rows;
    for (Node* node : player.shownNodes()) {
        if (auto* row = node->as<ChengJiuIconView>()) rows.push_back(row);
    }
    // shownNodes goes by drawing order, not by place. World y grows upwards, so the greatest y is
    // the top row.
    std::ranges::sort(rows, std::greater{}, [](const Node* row) { return row->worldPosition().y; });
    return rows;
}

TEST(AchievementPanel, PutsNewMedalsFirstUntilItHasBeenClosed) {
    Player player{afterTutorial({{"chengjiu1_num1", 4}, {"chengjiu5_num1", 1}, {"chengjiu5_num2", 9}})};
    player.enter(CURRENTSCENE::kRestaurant);
    // Counted before the panel opens, so that it finds medals it has not shown yet: 10 crops give
    // row 2 its first star, and row 5 stands at three after 7 plots.
    countDeed(Deed::kCropPlanted, 10);
    countDeed(Deed::kPlotImproved, 7);
    player.tap("chengjiu");
    player.wait(2);
    player.gallery("progress/achievements");

    struct Row {
        int id, stars;
        const char* text;
        bool isNew, hasBar;
    };
    // In the order expected on screen: the two rows with new medals, then row 1, which has no
    // star. Row 5 has all three stars and no bar.
    const Row expected[] = {{5, 3, "Open or upgrade fields 7 times", true, false},
                            {2, 1, "Plant 30 crops", true, true},
                            {1, 0, "Cook 10 dishes", false, true}};
    // Stops the test here if rows are lacking, since the loop indexes the first three.
    ASSERT_GE(rowsShown(player).size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const ChengJiuIconView& row = *rowsShown(player)[i];
        EXPECT_EQ(row.getIconNum(), expected[i].id);
        EXPECT_EQ(std::ranges::count_if(row.ui("xing").children(), &Node::visible), expected[i].stars);
        EXPECT_EQ(row.ui("jiangbei/icon").visible(), expected[i].stars > 0);
        EXPECT_EQ(row.ui<Label>("info").text(), expected[i].text);
        EXPECT_EQ(row.ui("new").visible(), expected[i].isNew);
        EXPECT_EQ(row.ui("jindu").visible(), expected[i].hasBar);
    }

    tapAndSettle(player, "close");
    player.tap("chengjiu");
    player.wait(2);
    // Closing has used up the newness, so row 1 leads again and no mark is left.
    EXPECT_EQ(rowsShown(player).front()->getIconNum(), 1);
    EXPECT_FALSE(player.find("new"));
}

TEST(AchievementPanel, ScrollsToItsLastRowInEveryWindow) {
    for (const Size window : {kPlainWindow, kWideWindow, kSquatWindow}) {
        Player player{afterTutorial({}, window)};
        player.enter(CURRENTSCENE::kRestaurant);
        player.tap("chengjiu");
        player.wait(2);
        const Rect frame = player.sees<ChengJiuView>()->ui("bg").worldBox();
        // Dragging the finger upwards brings up lower rows. In the plain window a swipe covers 0.4
        // of 680, which is 272, in 10 moves.
        for (int swipe = 0; swipe < 4; ++swipe) player.drag(window.at({0.5f, 0.3f}), window.at({0.5f, 0.7f}));
        player.wait(2);
        player.gallery("progress/achievements_end");
        const ChengJiuIconView& last = *rowsShown(player).back();
        EXPECT_EQ(last.getIconNum(), 8);
        // Being built is not enough for the last row: its origin must lie inside the panel's
        // background.
        EXPECT_TRUE(frame.contains(last.toWorld({0, 0})));
    }
}

}  // namespace
}  // namespace tansyfold
