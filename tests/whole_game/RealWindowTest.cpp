#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/SqliteStore.h"
#include "player/Player.h"
#include "player/ResourceRoot.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Where the buttons on the way lie, in window points, found by a rehearsal without a window.
std::map<std::string, Vec2> rehearse() {
    std::map<std::string, Vec2> places;
    Player player;
    const auto press = [&](const char* button) {
        player.waitUntil([&] { return player.find(button) != nullptr; });
        player.wait(5);
        player.tap(places[button] = Rig::centreOf(player.node(button)));
    };
    for (const char* button : {"agree", "btn_ok", "start"}) press(button);
    player.back();
    press("tuichu");
    return places;
}

/// The program itself, on a display of its own.
class RealWindow : public testing::Test {
protected:
    static std::string program() { return std::filesystem::path(resourceRoot()).parent_path() / "tansyfold"; }

    /// Tries again and again, because the game keeps real time on a machine that may be busy.
    static bool eventually(
        const std::function<bool()>& done, const std::function<void()>& attempt = [] {}) {
        for (const auto end = std::chrono::steady_clock::now() + 120s;
             std::chrono::steady_clock::now() < end;) {
            if (done()) return true;
            attempt();
            std::this_thread::sleep_for(250ms);
        }
        return done();
    }

    /// Starts a display of its own, and sends the program there.
    bool openDisplay() {
        // Its number comes on a stream of its own, since Xvfb warns when another server holds :0. Without
        // -noreset it starts afresh whenever its last client leaves, and a program that comes meanwhile finds
        // no display.
        display.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1400x900x24",
                                                 "-nolisten", "tcp", "-noreset"},
                        folder / "display.log", folder / "xvfb.log");
        if (!eventually([this] { return folder.read("display.log").ends_with('\n'); })) return false;
        setenv("DISPLAY", (':' + std::to_string(std::stoi(folder.read("display.log")))).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        return true;
    }

    std::string xdotool(std::vector<std::string> words) {
        words.insert(words.begin(), "xdotool");
        Process(words, folder / "xdotool.log").waitForExit();
        const std::string output = folder.read("xdotool.log");
        return output.substr(0, output.find('\n'));
    }

    /// Clicks a point of the game, allowing for the bars around it in a window of another shape.
    void click(Vec2 point) {
        const float scale = std::min(size.width / kPlainWindow.width, size.height / kPlainWindow.height);
        const Vec2 pixel = size.centre() + (point - kPlainWindow.centre()) * Vec2{scale, -scale};
        xdotool({"mousemove", "--window", window, std::to_string(static_cast<int>(pixel.x)),
                 std::to_string(static_cast<int>(pixel.y)), "click", "1"});
    }

    /// A shown window of this title. `search --name` cannot read the title of SDL's message box.
    std::string windowTitled(const std::string& title) {
        xdotool({"search", "--onlyvisible", "--class", ""});
        std::istringstream shown(folder.read("xdotool.log"));
        for (std::string id; std::getline(shown, id);) {
            if (xdotool({"getwindowname", id}) == title) return id;
        }
        return {};
    }

    /// The lines, but for empty ones, that the message box shows above its button, once it has drawn them.
    std::vector<std::string> boxText() {
        std::vector<std::string> lines;
        eventually([&] {
            lines.clear();
            std::istringstream drawn(folder.read("box.txt"));
            for (std::string line; std::getline(drawn, line);) {
                if (line == "OK") return true;
                if (!line.empty()) lines.push_back(line);
            }
            return false;
        });
        return lines;
    }

    /// A library that notes all that a program draws in the file that TANSYFOLD_DRAWN_TEXT names.
    static std::string noteTaker() {
        return std::filesystem::path(program()).parent_path() / "libtansyfold-drawn-text.so";
    }

    /// A program built with the address sanitizer will not run when a library is loaded before the sanitizer,
    /// as the note-taker is.
    static std::string asanBesidePreload() {
        const char* options = std::getenv("ASAN_OPTIONS");
        return "ASAN_OPTIONS=" + std::string(options ? options : "") + ":verify_asan_link_order=0";
    }

    std::function<bool()> logs(const std::string& line) {
        return [this, line] { return folder.read("game.log").find(line) != std::string::npos; };
    }

    TempFolder folder;
    std::optional<Process> display;
    std::string window;
    Size size = kPlainWindow;
};

TEST_F(RealWindow, IsPlayedIntoTheRestaurantResizedAndQuit) {
    std::map<std::string, Vec2> places = rehearse();
    ASSERT_TRUE(openDisplay());

    Process game({program(), "--verbose", "--save", folder / "save.db"}, folder / "game.log");
    ASSERT_TRUE(eventually(logs("launching"))) << folder.read("game.log");
    ASSERT_TRUE(eventually([this] { return !window.empty(); },
                           [this] {
                               window = xdotool({"search", "--onlyvisible", "--name", "^Tansyfold$"});
                           }));

    ASSERT_TRUE(eventually(logs("scene 1"), [&] {
        click(places["agree"]);
        click(places["btn_ok"]);
    }));
    ASSERT_TRUE(eventually(logs("scene 2")));
    ASSERT_TRUE(eventually(logs("scene 4"), [&] { click(places["start"]); }));

    size = {800, 800};
    xdotool({"windowsize", "--sync", window, "800", "800"});
    ASSERT_TRUE(eventually([&game] { return game.exitStatus().has_value(); },
                           [&] {
                               xdotool({"windowfocus", window, "key", "Escape"});
                               click(places["tuichu"]);
                           }));

    EXPECT_EQ(game.exitStatus(), 0) << folder.read("game.log");
    EXPECT_THAT(folder.read("game.log"), HasSubstr("onExit"));
    const SqliteStore saved(folder / "save.db");
    EXPECT_TRUE(saved.getBool("yinsi_agree", false));
    EXPECT_TRUE(saved.getBool("cai1_open", false)) << "the restaurant drew no menu";
}

TEST_F(RealWindow, WithoutADisplayThereIsOneClearLine) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), true);
    EXPECT_EQ(Process({program(), "--save", folder / "save.db"}, folder / "game.log").waitForExit(), 1);
    EXPECT_THAT(folder.read("game.log"), testing::MatchesRegex("tansyfold: [^\n]*display[^\n]*\n"));
}

TEST_F(RealWindow, WithoutItsResourcesOrBesideAnotherCopyThereIsOneClearLine) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    const std::filesystem::path alone = folder / "alone";
    std::filesystem::create_directory(alone);
    std::filesystem::copy_file(program(), alone / "tansyfold");
    EXPECT_EQ(
        Process({alone / "tansyfold", "--save", folder / "save.db"}, folder / "alone.log").waitForExit(), 1);
    EXPECT_THAT(folder.read("alone.log"), testing::MatchesRegex("tansyfold: [^\n]*resources[^\n]*\n"));

    const SqliteStore playing(folder / "save.db");
    std::filesystem::create_hard_link(folder / "save.db", folder / "hard link.db");
    for (const std::string& save : {folder / "save.db", folder / "hard link.db"}) {
        EXPECT_EQ(Process({program(), "--save", save}, folder / "second.log").waitForExit(), 1) << save;
        EXPECT_THAT(folder.read("second.log"), testing::MatchesRegex("tansyfold: [^\n]*another copy[^\n]*\n"))
            << save;
    }
}

TEST_F(RealWindow, OnADisplayAFailureToStartIsToldInABoxAsWell) {
    ASSERT_TRUE(openDisplay());
    const std::filesystem::path here = std::filesystem::canonical(folder.path());
    const SqliteStore playing(here / "save.db");
    std::filesystem::create_hard_link(here / "save.db", here / "hard link.db");
    std::filesystem::create_symlink("loop.db", here / "loop.db");
    // Only the save by default is not judged on the command line.
    std::filesystem::create_directories(here / "data/tansyfold");
    ASSERT_EQ(mkfifo((here / "data/tansyfold/save.db").c_str(), 0600), 0);
    std::filesystem::create_directories(here / "folder/tansyfold/save.db");
    // As an install that lacks its resources.
    std::filesystem::create_directories(here / "usr/bin");
    std::filesystem::copy_file(program(), here / "usr/bin/tansyfold");
    // Permissions do not bind root, so root starts the game as somebody else where they matter, who owns
    // none of the files and may not change their permissions.
    const bool root = geteuid() == 0;
    const std::vector<std::string> player =
        root ? std::vector<std::string>{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}
             : std::vector<std::string>{};
    std::filesystem::permissions(here, std::filesystem::perms::all);
    { const SqliteStore unreadable(here / "unreadable.db"); }
    std::filesystem::permissions(here / "unreadable.db", std::filesystem::perms::none);
    folder.write("kept/save.db", std::string(5000, 'x'));
    std::filesystem::permissions(here / "kept", std::filesystem::perms(0555));

    /// How the game is started, the lines of the box after the one that says that it cannot start, and what
    /// the line on standard error tells.
    struct Failure {
        std::vector<std::string> command;
        std::vector<std::string> text;
        std::string line;
    };
    const auto as = [](std::vector<std::string> user, const std::vector<std::string>& command) {
        user.insert(user.end(), command.begin(), command.end());
        return user;
    };
    const std::string inUse = "It is already open, playing this saved game:";
    const std::string playOn = "Play on in the window that is open, or close it and try again.";
    const std::string notAFile = "Its saved game should be a file, but is not:";
    const std::string moveIt = "Move that out of the way and start the game again. A new game then begins.";
    const std::vector<Failure> failures{
        {{program(), "--save", here / "save.db"}, {inUse, here / "save.db", playOn}, "another copy"},
        {{program(), "--save", here / "hard link.db"},
         {inUse, here / "hard link.db", playOn},
         "another copy"},
        {{program(), "--save", here / "loop.db"},
         {"It cannot read its saved game, and leaves it as it is:", here / "loop.db",
          "(unable to open database file)"},
         "cannot read"},
        {as(player, {program(), "--save", here / "unreadable.db"}),
         {"It is not allowed to read its saved game:", here / "unreadable.db",
          root ? "Only the owner of that file, or whoever looks after this computer, can allow the user who "
                 "plays to read and change it. Then start the game again."
               : "Allow the user who plays to read and change that file, in the file's properties, and start "
                 "the game again."},
         "may not read"},
        {as(player, {program(), "--save", here / "kept/save.db"}),
         {"Its saved game is damaged, and cannot be put aside to begin anew:", here / "kept/save.db",
          root
              ? "Only the owner of the folder that holds it, or whoever looks after this computer, can allow "
                "changes in that folder. Then start the game again, and a new game begins."
              : "Allow changes in the folder that holds it, in the folder's properties, and start the game "
                "again. A new game then begins.",
          "(Permission denied)"},
         "damaged"},
        {{"XDG_DATA_HOME=" + (here / "data").string(), program()},
         {notAFile, here / "data/tansyfold/save.db", moveIt},
         "not a plain file"},
        {{"XDG_DATA_HOME=" + (here / "folder").string(), program()},
         {notAFile, here / "folder/tansyfold/save.db", moveIt},
         "not a plain file"},
        {{here / "usr/bin/tansyfold"},
         {"The pictures and sounds that it needs are in neither of these folders:",
          here / "usr/share/tansyfold/resources", here / "usr/bin/resources",
          "Installing it again should put them back."},
         "resources"},
    };
    for (const auto& [command, text, line] : failures) {
        std::filesystem::remove(folder / "box.txt");
        window.clear();
        std::vector<std::string> noted{"env", "LD_PRELOAD=" + noteTaker(),
                                       "TANSYFOLD_DRAWN_TEXT=" + folder / "box.txt", asanBesidePreload()};
        noted.insert(noted.end(), command.begin(), command.end());
        Process game(noted, folder / "game.log");
        ASSERT_TRUE(eventually([&] { return !window.empty() || game.exitStatus(); },
                               [this] { window = windowTitled("Tansyfold"); }));
        ASSERT_NE(window, "") << "no box, only " << folder.read("game.log");
        EXPECT_EQ(game.exitStatus(), std::nullopt) << "the box did not wait to be read";

        std::vector<std::string> expected{"Tansyfold cannot start."};
        expected.insert(expected.end(), text.begin(), text.end());
        EXPECT_EQ(boxText(), expected);

        ASSERT_TRUE(eventually([&game] { return game.exitStatus().has_value(); },
                               [this] {
                                   xdotool({"windowfocus", window, "key", "Return"});
                               }));
        EXPECT_EQ(game.exitStatus(), 1);
        EXPECT_THAT(folder.read("game.log"), testing::MatchesRegex("tansyfold: [^\n]*" + line + "[^\n]*\n"));
    }
}

TEST_F(RealWindow, ASaveThatIsNoPlainFileIsRefusedInOneLineAndLeftAlone) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink(pipe, folder / "link");
    for (const std::string& save : {pipe, folder / "link", std::string("/dev/null")}) {
        // A game that hangs is killed, so that the test goes on.
        Process game({"timeout", "--signal", "KILL", "10", program(), "--save", save}, folder / "game.log");
        EXPECT_EQ(game.waitForExit(), 2) << save;
        EXPECT_THAT(folder.read("game.log"), testing::MatchesRegex("tansyfold: --save[^\n]*\n")) << save;
        for (const char* beside : {".lock", "-journal", "-wal"}) {
            EXPECT_FALSE(std::filesystem::exists(save + beside)) << save + beside;
        }
    }
}

}  // namespace
}  // namespace tansyfold
