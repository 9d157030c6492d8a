/*
 * Runs the app lists and their icons against a test server, from the request through parsing to
 * the icons that are kept. The tests wait with eventually, because replies arrive in their own
 * time, and then check both the loaded lists and the exact requests made. Malformed replies are
 * final, while broken transfers are tried again. A last test covers reading the package name out
 * of a link.
 */
#include "engine/core/Log.h"
#include "engine/draw/Picture.h"
#include "game/services/privacy/YinSiZhengCeManager.h"
#include "platform/SdlImageCodec.h"
#include "services/Promotion.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST_F(Promotion, ListsLeaveOutInstalledAndRepeatedAppsAndFetchEachIconOnce) {
    offer({app(0), app(1), app(2), app(0)});
    // The installed list contains p1, which removes Game 1; the repeated app(0) is dropped as
    // well, leaving Game 0 and Game 2.
    launch(CURRENTSCENE::kEmpty, "other,p1");
    ASSERT_TRUE(eventually([] { return apps().huoBaoApps.size() > 0 && apps().huoBaoApps.apps()[0].icon; }));
    // A second report of installed apps must not start another round of requests. The wait gives
    // any such request time to show up in the journal.
    AppDelegate::report(HostEvent::kSetAppList, "");
    player->wait(1);

    EXPECT_THAT(names(apps().xinApps), ElementsAre("Game 0", "Game 2"));
    std::vector<std::string> asked;
    for (const auto& event : player->journal().events) {
        if (event.kind == "http") asked.push_back(event.what.substr(event.what.rfind('/') + 1));
    }
    // The policy and the three lists are asked for first, then the icons, list by list and from
    // last to first: icon3 belongs to Game 2 and icon1 to Game 0. An icon is fetched once per
    // list, which makes three times two requests.
    EXPECT_THAT(asked, ElementsAre("protocal?p_type=1", "appList?type=2&source_id=4",
                                   "appList?type=5&source_id=4", "appList?type=1&source_id=4", "icon3",
                                   "icon1", "icon3", "icon1", "icon3", "icon1"));
}

TEST_F(Promotion, OnlyTheExitListLogsTheIconsItTakes) {
    offer({app(0), app(1), app(2)});
    Outset outset = afterTutorial();
    outset.http = &http;
    player.emplace(outset);
    int logged = 0;
    // The sink must be in place before kSetAppList is reported, since that report sets off the
    // fetching. This is why the player is built by hand here. Three lists with three icons would
    // give nine messages if all of them logged; only three are expected.
    setLogSink([&logged](LogLevel level, std::string_view message) {
        if (level == LogLevel::kError) ADD_FAILURE() << message;
        logged += message == "http png success" ? 1 : 0;
    });
    AppDelegate::report(HostEvent::kSetAppList, "");
    player->enter(CURRENTSCENE::kEmpty);
    // The last icon to be fetched is the hot list's first.
    ASSERT_TRUE(eventually([] { return apps().huoBaoApps.size() > 0 && apps().huoBaoApps.apps()[0].icon; }));
    EXPECT_EQ(apps().tuiChuApps.size(), 3);
    EXPECT_EQ(logged, 3);
}

TEST_F(Promotion, MalformedRepliesLoadNothingAndAreNotAskedForAgain) {
    // The bodies range from text that is not JSON, through JSON with wrong types, to brackets
    // nested so deeply that a parser recursing without a limit could run out of stack.
    for (const std::string& body :
         {std::string("<html>"), std::string("[]"), std::string(R"({"data": 5})"),
          std::string(R"({"data": {"apps": {}, "p_content": 7}})"),
          std::string(R"({"data": {"apps": [1, null]}})"), std::string(500'000, '['),
          std::string(200'000, '[') + std::string(200'000, ']')}) {
        server.serve(kLists, {body});
        server.serve(kPolicy, {body});
        const std::size_t before = server.requests().size();
        launch(CURRENTSCENE::kHome);
        // The four requests are the three lists and the policy, counted from the total before this
        // round because the server is shared by all rounds.
        ASSERT_TRUE(eventually([&] { return server.requests().size() == before + 4; }));
        // A last request, made after the others, shows when their replies are in.
        bool answered = false;
        std::this_thread::sleep_for(30ms);
        http.get("/last", [&answered](const HttpResponse&) { answered = true; });
        ASSERT_TRUE(eventually([&answered] { return answered; }));
        EXPECT_FALSE(apps().xinApps.loaded()) << body.substr(0, 40);
        EXPECT_EQ(YinSiZhengCeManager::getInstance().getYinSiNeiRong(), "");
        // Still three, one per list: a reply that arrived whole but made no sense is not asked for
        // again.
        EXPECT_EQ(listRequests(), 3);
    }
}

TEST_F(Promotion, AFailingServerIsAskedAgainUntilItAnswers) {
    launch(CURRENTSCENE::kHome);
    for (const Manner manner : {Manner::kTruncated, Manner::kEndless, Manner::kStalled}) {
        server.serve(kLists, {.body = std::string(4096, ' '), .manner = manner});
        const int before = listRequests();
        // Six more requests are two full rounds of the three lists, so retrying goes on after the
        // first repeated failure too.
        ASSERT_TRUE(eventually([&] { return listRequests() >= before + 6; }));
        EXPECT_FALSE(apps().xinApps.loaded());
    }
    // The good reply is served without a new launch, so it can be picked up only by the retries
    // already running.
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
        // The count looks for children at depth -1, and a slot whose icon is refused, unreadable
        // or not given must have none.
        EXPECT_EQ(std::ranges::count(player->node(name).children(), -1, &Node::z), 0) << name;
    }
    EXPECT_EQ(player->journal().count("http", "file:///etc/hostname"), 0);
}

TEST_F(Promotion, AnIconOfAPostersSizeIsNotDecoded) {
    const TempFolder posters;
    // Only the width is large; with a height of 8 the picture has few pixels, so the width alone
    // must be enough to refuse it. The icon is still set, but its size is zero.
    ASSERT_TRUE(SdlImageCodec().writePng(Image(1025, 8), posters / "poster"));
    server.serve("/poster", {posters.read("poster")});
    offer({app(0, server.url("/poster"))});
    launch(CURRENTSCENE::kEmpty);
    ASSERT_TRUE(eventually([] { return apps().xinApps.size() > 0 && apps().xinApps.apps()[0].icon; }));
    EXPECT_EQ(apps().xinApps.apps()[0].icon->size(), Size{});
}

TEST(AppLinks, GiveTheirPackage) {
    // The value ends at the next ampersand, empty parameters are skipped, and a question mark is
    // not required. The first package parameter decides even if it has no value, and mypackage
    // must not match by its ending.
    for (const auto& [link, package] :
         std::map<std::string, std::string>{{"https://a/b?x=1&&package=c.d&y", "c.d"},
                                            {"package=bare", "bare"},
                                            {"a?package&package=late", ""},
                                            {"a?mypackage=1", ""},
                                            {"", ""}}) {
        EXPECT_EQ(packageOf(link), package) << link;
    }
}

}  // namespace
}  // namespace tansyfold
