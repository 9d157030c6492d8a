/*
 * Drives the desktop host as the game would, through host calls, and checks its answers, the
 * events it reports and the nodes it shows. Most cases build a Desk, which sets up a stage with a
 * catch-all game node on it, sends calls with ask, lets time pass with wait and collects events
 * with reports. The count in the game node tells whether a page let a touch or the back key
 * through. Several cases set environment variables, which belong to the whole process and outlast
 * the case unless they are put back.
 */
#include "hosts/desktop/DesktopHost.h"

#include <gtest/gtest.h>
#include <thread>

#include "engine/nodes/Label.h"
#include "game/shell/AppDelegate.h"
#include "game/shell/ScreenManager.h"
#include "hosts/desktop/overlays/Message.h"
#include "hosts/desktop/overlays/Page.h"
#include "hosts/desktop/overlays/RewardShow.h"
#include "player/Rig.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

namespace fs = std::filesystem;
using enum HostCall;
using enum HostEvent;
using Events = std::vector<HostEvent>;

/// Stands for the game below the host's pages, and counts what reaches it.
struct GameBelow : Node {
    GameBelow() {
        setTouchEnabled(true);
        setTouchPriority(-100'000);
    }
    // The count is at least 1 after the increment, so the result is true and the touch is claimed
    // as well as counted.
    bool onTouchBegan(const Touch&) override { return ++reached; }
    bool onBackKey() override { return ++reached; }

    int reached = 0;
};

/// The desktop host on an empty stage, with its reports written down.
struct Desk : Rig {
    // The Rig base is built before the members, so the stage is set up by the time the host and
    // the game node are made.
    explicit Desk(bool online = false, Outset outset = {})
        : Rig(std::move(outset)), host(online, [this](HostEvent event) { events.push_back(event); }) {}

    std::string ask(HostCall call, const std::string& argument = "") {
        return host.call(call, argument).value();
    }
    // Empties the list as it returns it, so each call gives just the events since the one before.
    Events reports() { return std::exchange(events, {}); }
    /// All the text that is shown, each label checked for its fit and its glyphs.
    std::string text() const {
        std::string all;
        for (Node* node : shownNodes()) {
            const Label* label = node->as<Label>();
            if (!label) continue;
            EXPECT_TRUE(label->metrics().fits && label->metrics().missingGlyphs == 0) << label->text();
            EXPECT_NE(label->text(), "");
            all += label->text();
        }
        return all;
    }

    // Stands before host because the host's callback writes into it, and so also outlives the
    // host.
    Events events;
    DesktopHost host;
    GameBelow& game = stage().root().add<GameBelow>();
};

TEST(DesktopHost, TakesTheGameFromTheLogoToTheHomeScreen) {
    // Declared before the rig, so it is destroyed after the rig and everything the rig holds.
    DesktopHost host(false, [](HostEvent event) { AppDelegate::report(event); });
    Rig rig({.saved = {{"yinsi_agree", 1}}});
    AppDelegate::launch(host);
    host.start();
    rig.wait(1.4);
    EXPECT_EQ(currentScene(), CURRENTSCENE::kLogo);
    EXPECT_TRUE(rig.waitUntil([] { return currentScene() == CURRENTSCENE::kHome; }, 2));
}

TEST(DesktopHost, HasNoAdvertsAndAsksForAppsOnlyWithAServer) {
    for (const bool online : {false, true}) {
        Desk desk(online);
        for (const HostCall call :
             {kShowBanner, kHideBanner, kShowInterstitial, kOnMore, kShowAuthority, kOnAllInit}) {
            desk.ask(call);
        }
        // Five seconds give a late report or node the time to appear before the checks.
        desk.wait(5);
        EXPECT_EQ(desk.ask(kGetBannerHeight), "0");
        EXPECT_EQ(stage().overlay().childCount(), 0);
        EXPECT_EQ(desk.reports(), online ? Events{kSetAppList} : Events{});
    }
}

// LC_ALL goes before LANG, so de_DE@euro beats fr_FR and gives 13, and C beats ja_JP and gives 2.
// An empty variable counts as unset: with the first two empty, zh_TW.UTF-8 in LANG decides and
// gives 1. With nothing set at all the answer is 2.
TEST(DesktopHost, TakesTheLanguageFromTheLocale) {
    struct Case {
        const char *language, *all, *lang, *number;
    };
    Desk desk;
    for (const Case& c : std::initializer_list<Case>{{"", "", "zh_TW.UTF-8", "1"},
                                                     {"", "de_DE@euro", "fr_FR", "13"},
                                                     {"ca:es:en", "", "ca_ES.UTF-8", "5"},
                                                     {"", "", "kok_IN", "2"},
                                                     {"", "C", "ja_JP", "2"},
                                                     {"", "", "", "2"}}) {
        // LC_MESSAGES ranks between LC_ALL and LANG, so a value from the machine that runs the
        // test could change the results.
        unsetenv("LC_MESSAGES");
        setenv("LANGUAGE", c.language, 1);
        setenv("LC_ALL", c.all, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(desk.ask(kGetLanguage), c.number) << c.lang;
    }
}

TEST(DesktopHost, AVideoWatchedToItsEndIsReportedOnceAndTheNextIsReady) {
    for (const Size window : {kPlainWindow, kWideWindow, kSquatWindow}) {
        Desk desk(false, {.window = window});
        desk.host.start();
        EXPECT_EQ(desk.reports(), Events{kRewardVideoSuccess});

        desk.ask(kShowRewardVideo);
        // A second request while the show is running must not start or report another one, as the
        // exact list of events below confirms.
        desk.ask(kShowRewardVideo);
        for (const char* moment : {"curtain", "dance", "juggling", "swirl", "present"}) {
            // The curtain is looked at after 0.3 seconds and the other four moments 0.55 seconds
            // apart, 2.5 seconds of waiting in all, during which nothing may be reported. The taps
            // in the centre must neither end the show nor reach the game.
            desk.wait(moment[0] == 'c' ? 0.3 : 0.55);
            desk.gallery(std::string("desktop/show_") + moment);
            desk.tap(window.centre());
        }
        EXPECT_EQ(desk.reports(), Events{});
        desk.wait(1);
        EXPECT_EQ(desk.reports(), (Events{kRewardVideoCloseComplete, kRewardVideoSuccess}));
        EXPECT_FALSE(desk.sees<RewardShow>());
        EXPECT_EQ(desk.game.reached, 0);
    }
}

// One desk serves all the turns, so each ending must also leave the host able to show the next
// video. The frame counts from 188 to 192 try closing one frame earlier or later each time.
TEST(DesktopHost, AVideoClosedAtAnyMomentEndsInExactlyOneReport) {
    Desk desk;
    for (const int frames : {0, 60, 188, 189, 190, 191, 192}) {
        for (const bool byKey : {false, true}) {
            desk.ask(kShowRewardVideo);
            // Looked up before the wait, because the show and its button may be gone when the tap
            // is due.
            const Vec2 close = Rig::centreOf(desk.node("close"));
            desk.wait(frames * Rig::kFrame);
            byKey ? desk.back() : desk.tap(close);
            desk.wait(4);

            const Events reports = desk.reports();
            ASSERT_EQ(reports.size(), 2u) << frames;
            // Up to 60 frames in, closing has to count as an early close. Later either ending is
            // accepted, but there must still be one ending and one report that the next video is
            // ready.
            EXPECT_TRUE(frames > 60 || reports[0] == kRewardVideoClose);
            EXPECT_EQ(reports[1], kRewardVideoSuccess);
        }
    }
}

TEST(DesktopHost, EveryPageIsInBothLanguagesAndShieldsTheGameUntilClosed) {
    Desk desk;
    for (const HostCall call : {kOnYinSiZhengCe, kOnYinSiZhengCeErTong, kShowZfcmJiSuan, kOnCommon}) {
        desk.ask(call);
        desk.gallery(std::string("desktop/") + nameOf(call));
        const std::string text = desk.text();
        EXPECT_TRUE(text.find(" the ") != std::string::npos && text.find("游戏") != std::string::npos)
            << text.size();
        // A tap near the corner must be swallowed and must leave the page open, since the page is
        // closed in its own way on the next line.
        desk.tap(Vec2{5, 5});
        call == kOnCommon ? desk.back() : desk.tap("close");
        EXPECT_FALSE(desk.sees<Page>());
    }
    EXPECT_EQ(desk.game.reached, 0);
}

TEST(DesktopHost, ThePoliciesOwnUpToAServer) {
    for (const bool online : {false, true}) {
        Desk desk(online);
        for (const HostCall call : {kOnYinSiZhengCe, kOnYinSiZhengCeErTong}) {
            desk.ask(call);
            // Each comparison with online checks both directions: the sentence must be there in
            // one mode and absent in the other.
            EXPECT_EQ(desk.text().find("does not use the network") == std::string::npos, online);
            EXPECT_EQ(desk.text().find("started with a server") != std::string::npos, online);
            EXPECT_FALSE(online && desk.text().find("no adverts") != std::string::npos);
        }
    }
}

TEST(DesktopHost, ThePolicyNamesTheFolderThatTheSaveIsInByDefault) {
    setenv("HOME", "/home/mia", 1);
    // An empty XDG_DATA_HOME falls back to HOME. The other folder has a space in its name, and the
    // path must still appear unbroken in the narrow layout's text.
    for (const char* data : {"", "/srv/family computer/data"}) {
        setenv("XDG_DATA_HOME", data, 1);
        Desk desk(false, {.window = kSquatWindow});
        desk.ask(kOnYinSiZhengCe);
        const std::string folder =
            *data ? "/srv/family computer/data/tansyfold" : "/home/mia/.local/share/tansyfold";
        const std::string text = desk.text();
        EXPECT_NE(text.find("delete the folder " + folder + "."), std::string::npos) << text;
        EXPECT_NE(text.find("删除文件夹 " + folder + " 即可"), std::string::npos) << text;
    }
    unsetenv("XDG_DATA_HOME");
}

TEST(DesktopHost, ALongPageCanBeReadToItsEndInEveryWay) {
    Desk desk(true, {.window = kSquatWindow});
    const std::function<void()> ways[] = {
        [&] {
            desk.drag({500, 220}, {500, 560});
        },
        [&] { desk.tap("down"); },
        [&] {
            desk.drag(Rig::centreOf(desk.node("rail")), {900, 100});
        },
        [&] { desk.host.turnWheel(-5); },
    };
    for (const auto& scroll : ways) {
        desk.ask(kOnYinSiZhengCe);
        // The end counts as seen once the origin of the English body lies inside the box of the
        // paper.
        const auto seesTheEnd = [&] {
            return desk.node("paper").worldBox().contains(desk.node("en/body").toWorld({}));
        };
        EXPECT_FALSE(seesTheEnd());
        for (int times = 0; times < 4; ++times) {
            scroll();
            desk.wait(0.3);
        }
        // The pointer difference is the index of the way that failed, for example 2 for dragging
        // the rail.
        EXPECT_TRUE(seesTheEnd()) << &scroll - ways;
    }
    desk.gallery("desktop/policy_end");
}

TEST(DesktopHost, PicturesGoToThePicturesFolderOnceAllowedAndNeverOverEachOther) {
    const TempFolder home;
    setenv("HOME", home.path().c_str(), 1);
    // Without this variable the settings are looked for in .config below HOME, where the next line
    // puts them.
    unsetenv("XDG_CONFIG_HOME");
    home.write(".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/音乐\"\nXDG_PICTURES_DIR=\"$HOME/图片\"\n");
    Desk desk;
    EXPECT_EQ(desk.ask(kGetSDPictures), "");

    stage().store().setBool("isAuthority", true);
    const fs::path first = desk.ask(kGetSDPictures);
    EXPECT_EQ(first.parent_path(), home / "图片");
    // No picture has been written to the path yet, so the host has to tell of a failure rather
    // than claim success.
    desk.ask(kSavePrintScreen);
    EXPECT_TRUE(desk.text().ends_with("could not be saved."));

    desk.shot(first);
    desk.ask(kSavePrintScreen);
    EXPECT_TRUE(desk.text().ends_with("in your pictures folder."));
    // The first name is taken now, so the host must offer another one.
    EXPECT_NE(desk.ask(kGetSDPictures), first);
}

TEST(DesktopHost, OpensOnlyWebLinksAndHandsThemOverUntouchedByAShell) {
    const TempFolder tools;
    tools.write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" >> '" + tools / "opened" + "'\n");
    fs::permissions(tools / "xdg-open", fs::perms::owner_all);
    // Copied into a string, since the pointer from getenv may no longer be valid after setenv.
    const std::string path = std::getenv("PATH");
    setenv("PATH", tools.path().c_str(), 1);

    Desk desk;
    // A shell would run the parts in $( ) and backticks and cut the link at the semicolon and the
    // ampersand. The capitals check that the scheme is matched regardless of case.
    const std::string link = "HTTPS://a.test/?q=$(id);`id`&n='菜'";
    for (const char* refused :
         {"file:///etc/passwd", "javascript:x", "--help", "", "http://", " http://a.test"}) {
        desk.ask(kOnApp, refused);
    }
    desk.ask(kOnApp, link);
    setenv("PATH", path.c_str(), 1);

    // The opener runs as a process of its own, so its file is polled for up to about ten seconds.
    for (int tries = 0; tries < 1000 && tools.read("opened").find(link) == std::string::npos; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(tools.read("opened"), link + '|');
}

TEST(DesktopHost, TroubleWithTheSaveIsToldForAWhileWithoutStoppingPlay) {
    Desk desk;
    for (const auto trouble : {SqliteStore::Trouble::kCannotWrite, SqliteStore::Trouble::kWasDamaged}) {
        desk.host.tellOf(trouble);
        desk.wait(1);
        EXPECT_NE(desk.text(), "");
        desk.tap("card");
    }
    desk.gallery("desktop/message");
    // Unlike a page, a message lets touches through: one tap on the card for each of the two
    // troubles reached the game.
    EXPECT_EQ(desk.game.reached, 2);
    desk.wait(7);
    EXPECT_FALSE(desk.sees<Message>());
}

TEST(DesktopHost, TellsOfEachTroubleWithTheSaveInItsOwnWords) {
    using enum SqliteStore::Trouble;
    // In English and Chinese. Only the trouble with the disk may name the disk.
    const std::map<SqliteStore::Trouble, std::vector<std::string>> words{
        {kWasDamaged, {"damaged", "损坏"}},
        {kCannotWrite, {"disk", "磁盘"}},
        {kFileNotWritable, {"saved game file", "修改存档文件"}},
        {kFolderNotWritable, {"folder", "文件夹"}},
        {kCannotSave, {"cannot be saved", "无法保存"}},
    };
    Desk desk;
    for (const auto& [trouble, own] : words) {
        desk.host.tellOf(trouble);
        desk.wait(1);
        const std::string text = desk.text();
        // For kCannotWrite, for example, both disk and 磁盘 must appear and the other eight words
        // must not. As only a second passes between troubles, a new message also has to replace
        // the last one.
        for (const auto& [other, theirs] : words) {
            for (const std::string& word : theirs) {
                EXPECT_EQ(text.find(word) != std::string::npos, other == trouble) << text << " / " << word;
            }
        }
    }
}

}  // namespace
}  // namespace tansyfold
