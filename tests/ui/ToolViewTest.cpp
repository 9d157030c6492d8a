/*
 * Works a tray of two pages by touch and checks which touches become taps, drags or page turns.
 * The tray writes down each callback it gets as a line in events, so the tests compare both what
 * happened and in which order. A touch that the tray ignores or uses for itself leaves no line.
 */
#include <gtest/gtest.h>

#include "game/ui/trays/MoveToolView.h"
#include "ui/Props.h"

namespace tansyfold {
namespace {

/// Two pages: a spoon, two boxes and a locked tool, and then a fork.
class Tray : public MoveToolView {
public:
    std::vector<std::string> events;

private:
    void onRun() override {
        setUINode(&add<Node>());
        addProp(ui(), "bg", {605, 100}).setSize({1210, 200});
        Node& pages = ui().add<Node>();
        pages.setName("tool");
        Node& first = pages.add<Node>();
        first.setName("tool1");
        addProp(first, "yingzi", {100, 90}, 1);
        addProp(first, "spoon", {100, 100}, 1);
        // The two pictures of a box lie in the same place, and the tests expect one of them to
        // show at a time.
        for (const char* name : {"salt_kai", "salt_guan"}) addProp(first, name, {300, 100});
        for (const char* name : {"tea_kai", "tea_guan"}) addProp(first, name, {400, 100});
        addProp(first, "icon_shu", {500, 100}, 3);
        Node& second = pages.add<Node>();
        second.setName("tool2");
        // The second page waits one page width to the right, so turning to it brings the fork from
        // x 1310 to 100.
        second.setX(1210);
        addProp(second, "fork", {100, 100});
        setMaxPage(2);
        initTool();
    }

    void onToolClick(const Touch&) override {
        events.push_back("tap " + getClickNode()->name());
        onDecodeHeZiState(getClickNode());
    }
    bool onToolDropBegan(const Touch&) override {
        events.push_back("drag " + getClickNode()->name());
        setDropNode(getClickNode());
        // Raises the tool and hides its shadow; onToolDropEnded has to make the matching call that
        // puts both back.
        onToolClickDropMove();
        return true;
    }
    void onToolDropEnded(const Touch&) override { onToolClickDropMoveEnd(); }
    void decodePage() override { events.push_back("page " + std::to_string(getCurrentPage())); }
};

struct ToolTray : testing::Test {
    using Events = std::vector<std::string>;
    BlankStage player;
    Tray& tray = player.put<Tray>();
};

TEST_F(ToolTray, APullLiftsAToolAndLettingGoPutsItBack) {
    player.down({100, 100});
    // The pull has to pass 60 units: 59 does nothing yet, and 61 starts the drag.
    player.glide({100, 159});
    EXPECT_EQ(tray.events, Events{});
    player.glide({100, 161});
    player.wait(0.3);
    EXPECT_EQ(tray.events.front(), "drag spoon");
    EXPECT_EQ(player.node("spoon").position().y, 130);
    EXPECT_FALSE(player.find("yingzi"));
    player.up();
    // Checked without a wait, as the tool is put back at once and not by an animation.
    EXPECT_EQ(player.node("spoon").position().y, 100);
    EXPECT_EQ(player.node("spoon").rotation(), 0);
    EXPECT_TRUE(player.find("yingzi"));
}

TEST_F(ToolTray, OneBoxIsOpenAtATime) {
    player.tap("salt_guan");
    // Opening the second box closes the first, with no tap on it.
    player.tap("tea_guan");
    EXPECT_TRUE(player.find("salt_guan") && player.find("tea_kai"));
    EXPECT_FALSE(player.find("salt_kai") || player.find("tea_guan"));
    player.tap("tea_kai");
    EXPECT_FALSE(player.find("tea_kai"));
    EXPECT_TRUE(player.find("tea_guan"));
}

TEST_F(ToolTray, ALockedToolWorksOnlyAfterItsVideo) {
    tray.setLastPage(1);
    // Neither the drag nor the first tap reaches the tray's callbacks; the tap only starts the
    // video.
    player.drag({500, 100}, {500, 300});
    player.tap("icon_shu");
    player.wait(0.3);
    EXPECT_EQ(tray.events, Events{});
    player.tap("icon_shu");
    EXPECT_EQ(tray.events, Events{"tap icon_shu"});
}

TEST_F(ToolTray, ALongSwipeTurnsOnePageAndNeverPastTheEnds) {
    // The swipes share one tray and build on each other. A swipe of 170 is too short and one of
    // 175 is enough. The 300 at the first page and the 500 at the last lead nowhere, and the 500
    // shows that a long swipe does not skip pages.
    for (const auto& [way, page] : {std::pair{300.f, 1}, {-170.f, 1}, {-175.f, 2}, {-500.f, 2}, {175.f, 1}}) {
        player.drag({700, 100}, {700 + way, 100});
        player.wait(0.25);
        EXPECT_EQ(player.node(page == 1 ? "spoon" : "fork").worldPosition().x, 100) << way;
    }
    EXPECT_EQ(tray.events, (Events{"page 1", "page 2", "page 1"}));
}

TEST_F(ToolTray, ItTakesNoTouchWhileItSlidesIn) {
    tray.setLastPage(1);
    tray.addExitAction(TOOL_COME_ROTAION::kOutDownwards, true);
    player.wait(0.55);
    EXPECT_FALSE(player.find("spoon"));
    tray.addComeAction(TOOL_COME_ROTAION::kInFromRight, true);
    // The first tap comes 0.3 seconds into the slide and is lost; the second, at 0.55, finds the
    // tray at rest. Only one tap is therefore recorded.
    for (const double seconds : {0.3, 0.25}) {
        player.wait(seconds);
        player.tap("spoon");
    }
    EXPECT_EQ(tray.events, Events{"tap spoon"});
}

}  // namespace
}  // namespace tansyfold
