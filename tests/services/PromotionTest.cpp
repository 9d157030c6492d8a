#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/draw/Picture.h"
#include "game/services/privacy/YinSiZhengCeKuangView.h"
#include "game/services/privacy/YinSiZhengCeManager.h"
#include "game/services/promotion/AddMoreView.h"
#include "game/services/promotion/AppView.h"
#include "game/services/promotion/CaiNiXiHuanView.h"
#include "game/services/promotion/TuiChuView.h"
#include "game/shell/AppDelegate.h"
#include "game/shell/UiLayer.h"
#include "platform/CurlHttp.h"
#include "platform/SdlImageCodec.h"
#include "player/Player.h"
#include "player/ResourceRoot.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

using namespace std::chrono_literals;
using Manner = LoopbackServer::Manner;
using testing::ElementsAre;

constexpr const char* kLists = "/port/api/appList";
constexpr const char* kPolicy = "/port/api/protocal";

std::string resource(const std::string& name) {
    std::ifstream file(resourceRoot() + '/' + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The game with a real HTTP client, and a server that gives the same reply for all three lists.
class Promotion : public testing::Test {
protected:
    std::string app(int n, std::string image = "") const {
        if (image.empty()) image = server.url(fmt::format("/icon{}", n % 7 + 1));
        return fmt::format(
            R"({{"app_id": {0}, "app_name": "Game {0}", "app_link": "https://example.org/?package=p{0}",
                                "app_image": "{1}", "ac_image1": "", "ac_image2": ""}})",
            n, image);
    }
    void offer(const std::vector<std::string>& entries) {
        server.serve(kLists, {fmt::format(R"({{"data": {{"apps": [{}]}}}})", fmt::join(entries, ","))});
        for (int n = 1; n <= 7; ++n) {
            server.serve(fmt::format("/icon{}", n), {resource(fmt::format("moregames/{}.png", n))});
        }
    }
    void offer(int count) {
        std::vector<std::string> entries;
        for (int n = 0; n < count; ++n) entries.push_back(app(n));
        offer(entries);
    }
    void launch(CURRENTSCENE scene, const std::string& installed = "") {
        Outset outset = afterTutorial();
        outset.http = &http;
        player.emplace(outset);
        AppDelegate::report(HostEvent::kSetAppList, installed);
        player->enter(scene);
    }
    /// The network keeps real time, so frames are spread over some.
    bool eventually(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!condition() && std::chrono::steady_clock::now() < end) {
            player->frame();
            std::this_thread::sleep_for(200us);
        }
        return condition();
    }
    bool eventuallyShows(std::string_view path) {
        return eventually([&] { return player->find(path) != nullptr; });
    }
    std::vector<std::string> linksOpened() {
        std::vector<std::string> packages;
        for (const auto& event : player->journal().events) {
            if (event.what.starts_with("onApp ")) packages.push_back(packageOf(event.what));
        }
        return packages;
    }
    static std::vector<std::string> names(const AppList& list) {
        std::vector<std::string> all;
        for (const APP_TYPE& each : list.apps()) all.push_back(each.app_name);
        return all;
    }
    static AppManager& apps() { return AppManager::getInstance(); }
    int listRequests() {
        return static_cast<int>(std::ranges::count_if(
            player->journal().events, [](const auto& event) { return event.what.starts_with(kLists); }));
    }

    LoopbackServer server;
    CurlHttp http{server.url(), {.time = 2s, .failureDelay = 50ms}};
    std::optional<Player> player;
};

TEST_F(Promotion, ListsLeaveOutInstalledAndRepeatedAppsAndFetchEachIconOnce) {
    offer({app(0), app(1), app(2), app(0)});
    launch(CURRENTSCENE::kEmpty, "other,p1");
    ASSERT_TRUE(eventually([] { return apps().huoBaoApps.size() > 0 && apps().huoBaoApps.apps()[0].icon; }));
    AppDelegate::report(HostEvent::kSetAppList, "");
    player->wait(1);

    EXPECT_THAT(names(apps().xinApps), ElementsAre("Game 0", "Game 2"));
    std::vector<std::string> asked;
    for (const auto& event : player->journal().events) {
        if (event.kind == "http") asked.push_back(event.what.substr(event.what.rfind('/') + 1));
    }
    EXPECT_THAT(asked, ElementsAre("protocal?p_type=1", "appList?type=2&source_id=4",
                                   "appList?type=5&source_id=4", "appList?type=1&source_id=4", "icon3",
                                   "icon1", "icon3", "icon1", "icon3", "icon1"));
}

TEST_F(Promotion, MalformedRepliesLoadNothingAndAreNotAskedForAgain) {
    for (const std::string& body :
         {std::string("<html>"), std::string("[]"), std::string(R"({"data": 5})"),
          std::string(R"({"data": {"apps": {}, "p_content": 7}})"),
          std::string(R"({"data": {"apps": [1, null]}})"), std::string(500'000, '['),
          std::string(200'000, '[') + std::string(200'000, ']')}) {
        server.serve(kLists, {body});
        server.serve(kPolicy, {body});
        const std::size_t before = server.requests().size();
        launch(CURRENTSCENE::kHome);
        ASSERT_TRUE(eventually([&] { return server.requests().size() == before + 4; }));
        // A last request, made after the others, shows when their replies are in.
        bool answered = false;
        std::this_thread::sleep_for(30ms);
        http.get("/last", [&answered](const HttpResponse&) { answered = true; });
        ASSERT_TRUE(eventually([&answered] { return answered; }));
        EXPECT_FALSE(apps().xinApps.loaded()) << body.substr(0, 40);
        EXPECT_EQ(YinSiZhengCeManager::getInstance().getYinSiNeiRong(), "");
        EXPECT_EQ(listRequests(), 3);
    }
}

TEST_F(Promotion, AFailingServerIsAskedAgainUntilItAnswers) {
    launch(CURRENTSCENE::kHome);
    for (const Manner manner : {Manner::kTruncated, Manner::kEndless, Manner::kStalled}) {
        server.serve(kLists, {.body = std::string(4096, ' '), .manner = manner});
        const int before = listRequests();
        ASSERT_TRUE(eventually([&] { return listRequests() >= before + 6; }));
        EXPECT_FALSE(apps().xinApps.loaded());
    }
    offer(1);
    EXPECT_TRUE(eventually([] { return apps().xinApps.loaded(); }));
}

TEST_F(Promotion, BadIconsAreNotFetchedOrNotShownAndTheOtherSlotsStillFill) {
    server.serve("/garbage", {"not a picture"});
    offer({app(0, "file:///etc/hostname"), app(1, server.url("/garbage")),
           R"({"app_name": "Game 2", "app_id": "x"})"});
    launch(CURRENTSCENE::kEmpty);
    player->back();
    for (const char* name : {"Game 0", "Game 1", "Game 2"}) {
        ASSERT_TRUE(eventuallyShows(name));
        EXPECT_EQ(std::ranges::count(player->node(name).children(), -1, &Node::z), 0) << name;
    }
    EXPECT_EQ(player->journal().count("http", "file:///etc/hostname"), 0);
}

TEST_F(Promotion, AnIconOfAPostersSizeIsNotDecoded) {
    const TempFolder posters;
    ASSERT_TRUE(SdlImageCodec().writePng(Image(1025, 8), posters / "poster"));
    server.serve("/poster", {posters.read("poster")});
    offer({app(0, server.url("/poster"))});
    launch(CURRENTSCENE::kEmpty);
    ASSERT_TRUE(eventually([] { return apps().xinApps.size() > 0 && apps().xinApps.apps()[0].icon; }));
    EXPECT_EQ(apps().xinApps.apps()[0].icon->size(), Size{});
}

TEST_F(Promotion, TheExitDialogShowsThreeAppsAndLeadsToTheListWhileTheBannerWaits) {
    offer(20);
    launch(CURRENTSCENE::kWarehouse);
    player->journal().events.clear();
    player->back();
    player->back();
    EXPECT_EQ(player->findAll("tuichu_view").size(), 1u);
    ASSERT_TRUE(eventually([&] { return player->findAll("wan").size() == 3; }));
    player->wait(1);
    player->gallery("services/exit_filled");
    const std::string first = player->node("gengduo/#1").name();
    player->tap("gengduo/#1/wan");
    EXPECT_THAT(linksOpened(), ElementsAre("p" + first.substr(5)));

    player->tap("more_apps");
    ASSERT_TRUE(
        eventually([&] { return player->findAll("app_view/scroll_view/gundong/gengduo/#3").size() == 1; }));
    player->back();
    player->wait(1);
    EXPECT_FALSE(player->sees<AppView>());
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

    const Vec2 icon = Rig::centreOf(player->node("xin/Game 3"));
    player->drag(icon, icon + Vec2{21, 0});
    player->drag(icon, icon + Vec2{20, 0});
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
    offer(1);
    launch(CURRENTSCENE::kHome, "p0");
    ASSERT_TRUE(eventually([] { return stage().root().find("http_request_node") != nullptr; }));
    UiLayer::getInstance().add<CaiNiXiHuanView>();
    player->back();
    player->wait(3);
    player->tap("more_apps");
    player->wait(3);
    EXPECT_EQ(player->findAll("app_loading").size(), 3u + 1 + 3 + 1);
}

TEST_F(Promotion, TheSuggestionsShowEachHotAppOnce) {
    offer(2);
    launch(CURRENTSCENE::kWarehouse);
    UiLayer::getInstance().add<CaiNiXiHuanView>();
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

TEST_F(Promotion, ThePolicyPageWaitsForItsTextAndScrolls) {
    launch(CURRENTSCENE::kHome);
    UiLayer::getInstance().add<YinSiZhengCeKuangView>();
    player->wait(1);
    player->gallery("services/policy_waiting");
    std::string html;
    for (int n = 1; n <= 40; ++n)
        html += fmt::format("<p><b>{}.</b>&nbsp;This paragraph is a test. 这是一段测试文字。</p>", n);
    server.serve(kPolicy, {R"({"data": {"p_content": ")" + html + R"("}})"});
    ASSERT_TRUE(eventuallyShows("scroll_view/info"));
    EXPECT_FALSE(player->find("video_loading"));
    player->gallery("services/policy");

    const Node& text = player->node("scroll_view/info");
    EXPECT_LT(text.worldBox().top(), player->node("tiao").worldBox().y);
    for (int i = 0; i < 4; ++i) player->drag({605, 20}, {605, 560});
    EXPECT_GT(text.worldBox().y, 0);
    player->tap("close");
    EXPECT_FALSE(player->sees<YinSiZhengCeKuangView>());
}

TEST(NoServer, EveryViewOpensAndClosesWithItsPinwheelsTurning) {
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

TEST(AppNames, AreCutAtACharacterBoundary) {
    const std::string letters(40, 'a');
    EXPECT_EQ(AddMoreView::labelFor(letters).size(), 36u);
    EXPECT_EQ(AddMoreView::labelFor("--" + letters).size(), 35u);
    EXPECT_EQ(AddMoreView::labelFor("-一二三四五六七八九十一二三"), "-一二三四五六七八九十一");
    EXPECT_EQ(AddMoreView::labelFor("a一二三四五六七八九十一二三"), "a一二三四五六七八九十一");
}

TEST(AppLinks, GiveTheirPackage) {
    for (const auto& [link, package] :
         std::map<std::string, std::string>{{"https://a/b?x=1&&package=c.d&y", "c.d"},
                                            {"package=bare", "bare"},
                                            {"a?package&package=late", ""},
                                            {"a?mypackage=1", ""},
                                            {"", ""}}) {
        EXPECT_EQ(packageOf(link), package) << link;
    }
}

TEST(PolicyText, BecomesPlainLines) {
    Rig rig;
    YinSiZhengCeManager& policy = YinSiZhengCeManager::getInstance();
    for (const auto& [html, text] :
         std::map<std::string, std::string>{{"<p>A</p><p>B<br/>C</p>", "A\nB\nC\n"},
                                            {"", "\n"},
                                            {"A</p></p>B", "A\n\nB\n"},
                                            {"a&nbsp;b&amp;c & d", "a b c & d\n"},
                                            {"a;&b", "a;  \n"},
                                            {"1 < 2", "1 < 2\n"},
                                            {"a><b", "a>\n"}}) {
        policy.decodeNeiRong(html);
        EXPECT_EQ(policy.getYinSiNeiRong(), text) << html;
    }
}

}  // namespace
}  // namespace tansyfold
