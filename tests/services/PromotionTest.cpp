/*
 * Plays through the views that advertise other apps: the exit dialog, the home screen, the full
 * list and the suggestions. The Promotion tests fill them from the loopback server and compare the
 * links opened with the names on the nodes that were tapped. They also check that the banner is
 * asked for only once the last dialog has closed. The remaining tests open the same views with no
 * server set up, and check how long names are cut.
 */
#include "services/Promotion.h"

#include "game/services/promotion/AddMoreView.h"
#include "game/services/promotion/AppView.h"
#include "game/services/promotion/CaiNiXiHuanView.h"
#include "game/services/promotion/TuiChuView.h"
#include "game/shell/UiLayer.h"

namespace tansyfold {
namespace {

using testing::ElementsAre;

TEST_F(Promotion, TheExitDialogShowsThreeAppsAndLeadsToTheListWhileTheBannerWaits) {
    offer(20);
    launch(CURRENTSCENE::kWarehouse);
    // Clears what the launch recorded, so that the counts of links and banner requests below start
    // from nothing.
    player->journal().events.clear();
    player->back();
    player->back();
    EXPECT_EQ(player->findAll("tuichu_view").size(), 1u);
    ASSERT_TRUE(eventually([&] { return player->findAll("wan").size() == 3; }));
    player->wait(1);
    player->gallery("services/exit_filled");
    const std::string first = player->node("gengduo/#1").name();
    player->tap("gengduo/#1/wan");
    // Nodes carry the app's name, and substr(5) drops "Game " from it: "Game 12" gives "12", which
    // makes the package "p12".
    EXPECT_THAT(linksOpened(), ElementsAre("p" + first.substr(5)));

    player->tap("more_apps");
    ASSERT_TRUE(
        eventually([&] { return player->findAll("app_view/scroll_view/gundong/gengduo/#3").size() == 1; }));
    player->back();
    player->wait(1);
    EXPECT_FALSE(player->sees<AppView>());
    // Closing the list only returns to the exit dialog, which is still open, so the banner must
    // not come back yet.
    EXPECT_EQ(player->asked(HostCall::kShowBanner), 0);

    player->tap("tuichu");
    EXPECT_EQ(player->asked(HostCall::kOnExit), 1);
    player->tap("tuichu_view/close");
    player->wait(0.6);
    EXPECT_FALSE(player->sees<TuiChuView>());
    EXPECT_EQ(player->asked(HostCall::kShowBanner), 1);
}

TEST_F(Promotion, TheListScrollsToItsLastAppAndTellsATapFromADrag) {
    offer(20);
    launch(CURRENTSCENE::kHome);
    // The icons arrive one by one; the fourth place losing its pinwheel is taken as the sign that
    // the home screen has been filled.
    ASSERT_TRUE(eventually([&] { return player->findAll("root/#3/app_loading").empty(); }));
    player->wait(3);
    player->gallery("services/home_filled");
    const std::string hot = player->node("root/#2").name();
    player->tap("root/#2");
    player->tap("moregames");
    ASSERT_TRUE(eventuallyShows("gengduo/Game 19"));
    player->wait(1);
    player->gallery("services/list_filled");
    EXPECT_EQ(std::ranges::count_if(player->shownNodes(),
                                    [](Node* node) {
                                        return node->as<Sprite>() &&
                                               node->as<Sprite>()->pictureFile() == "apps/more_new.png";
                                    }),
              4 + 6);

    // Both drags start on the same icon, but p3 is expected only once among the links: a move of
    // 20 still counts as a tap, while 21 is a drag and opens nothing.
    const Vec2 icon = Rig::centreOf(player->node("xin/Game 3"));
    player->drag(icon, icon + Vec2{21, 0});
    player->drag(icon, icon + Vec2{20, 0});
    // Dragging upwards three times brings the end of the list into reach, so the tap on Game 19
    // finds it inside the view.
    for (int i = 0; i < 3; ++i) player->drag({605, 20}, {605, 660});
    player->wait(2);
    player->gallery("services/list_scrolled");
    player->tap("gengduo/Game 19");
    EXPECT_THAT(linksOpened(), ElementsAre("p" + hot.substr(5), "p3", "p19"));

    player->tap("app_view/close");
    player->wait(0.9);
    EXPECT_FALSE(player->sees<AppView>());
    EXPECT_FALSE(apps().getisFirst());
}

TEST_F(Promotion, ListsWhoseAppsAreAllInstalledLeaveEveryViewWorking) {
    // The only app on offer is p0, and p0 is also reported as installed, so nothing is left to
    // show.
    offer(1);
    launch(CURRENTSCENE::kHome, "p0");
    ASSERT_TRUE(eventually([] { return stage().root().find("http_request_node") != nullptr; }));
    UiLayer::getInstance().add<CaiNiXiHuanView>();
    player->back();
    player->wait(3);
    player->tap("more_apps");
    player->wait(3);
    // Four views are open on top of each other and each keeps its pinwheels, since no app ever
    // replaces them. The first 3 are the home screen's, the number that is also left at the end of
    // the test without a server.
    EXPECT_EQ(player->findAll("app_loading").size(), 3u + 1 + 3 + 1);
}

TEST_F(Promotion, TheSuggestionsShowEachHotAppOnce) {
    offer(2);
    launch(CURRENTSCENE::kWarehouse);
    UiLayer::getInstance().add<CaiNiXiHuanView>();
    // Waiting for both names and for the last pinwheel to go shows that two apps are enough to
    // finish the view, with no place left loading.
    ASSERT_TRUE(eventually(
        [&] { return player->find("Game 0") && player->find("Game 1") && !player->find("app_loading"); }));
    player->wait(1);
    player->gallery("services/suggestions_filled");
    player->tap("Game 1");
    EXPECT_THAT(linksOpened(), ElementsAre("p1"));

    player->journal().events.clear();
    player->tap("btn_more");
    player->back();
    player->wait(1);
    EXPECT_EQ(player->asked(HostCall::kShowBanner), 0);
    player->tap("btn_close");
    player->wait(0.6);
    EXPECT_EQ(player->asked(HostCall::kShowBanner), 1);
}

TEST(NoServer, EveryViewOpensAndClosesWithItsPinwheelsTurning) {
    // The windows differ in shape, so each view is laid out, opened and closed once for each of
    // them.
    for (const Size window : {kPlainWindow, kWideWindow, kSquatWindow}) {
        Player player{afterTutorial({}, window)};
        player.enter(CURRENTSCENE::kHome);
        player.wait(3);
        player.gallery("services/home_empty");
        player.back();
        player.wait(1);
        player.gallery("services/exit_empty");
        player.tap("more_apps");
        player.wait(1.5);
        player.gallery("services/list_empty");
        player.tap("app_view/close");
        player.wait(1);
        player.tap("tuichu_view/close");
        player.wait(1);
        UiLayer::getInstance().add<CaiNiXiHuanView>();
        player.wait(1);
        player.gallery("services/suggestions_empty");
        player.tap("btn_close");
        player.wait(1);
        EXPECT_EQ(player.findAll("app_loading").size(), 3u) << "only those of the home screen are left";
    }
}

// Lengths are in bytes, and each of these Chinese characters takes three. One leading byte and
// eleven characters make 34; a twelfth would make 37, more than the 36 that plain letters may
// fill, so it is dropped whole instead of being split.
TEST(AppNames, AreCutAtACharacterBoundary) {
    const std::string letters(40, 'a');
    EXPECT_EQ(AddMoreView::labelFor(letters).size(), 36u);
    EXPECT_EQ(AddMoreView::labelFor("--" + letters).size(), 35u);
    EXPECT_EQ(AddMoreView::labelFor("-一二三四五六七八九十一二三"), "-一二三四五六七八九十一");
    EXPECT_EQ(AddMoreView::labelFor("a一二三四五六七八九十一二三"), "a一二三四五六七八九十一");
}

}  // namespace
}  // namespace tansyfold
