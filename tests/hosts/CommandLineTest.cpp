/*
 * Feeds made-up argument lists to the command line parser and checks the settings, exit status and
 * text that come out. Each case builds a Parsed, which parses while it is constructed, and then
 * reads its command or its two streams. Accepted options leave the exit status empty, help and
 * version give 0, and a mistake gives 2 with one line on the error stream.
 */
#include "hosts/desktop/CommandLine.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>
#include <vector>

namespace tansyfold {
namespace {

struct Parsed {
    // The comma expression puts the program name in front of the options before the list is handed
    // on, since the first entry of an argument list is not an option.
    explicit Parsed(std::vector<const char*> options)
        : command((options.insert(options.begin(), "tansyfold"), options), out, error) {}

    // Both streams stand before command because members are built in this order and command is
    // handed them in its constructor.
    std::ostringstream out;
    std::ostringstream error;
    CommandLine command;
};

TEST(CommandLine, ByDefaultSavesInTheUsersDataFolderAndHasNoServer) {
    setenv("HOME", "/home/mia", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Parsed({}).command.settings.save, "/data/tansyfold/save.db");
    // A relative path in XDG_DATA_HOME is passed over, and .local/share below HOME is used
    // instead.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Parsed({}).command.settings.save, "/home/mia/.local/share/tansyfold/save.db");
    EXPECT_EQ(Parsed({}).command.settings.server, "");
}

TEST(CommandLine, TakesEveryOption) {
    const CommandLine command = Parsed({"--size", "1024x768", "--fullscreen", "--save", "mia.db",
                                        "--server=https://a.test", "--verbose"})
                                    .command;
    EXPECT_EQ(command.exitStatus, std::nullopt);
    EXPECT_EQ(command.settings.width, 1024);
    EXPECT_EQ(command.settings.height, 768);
    EXPECT_EQ(command.settings.save, "mia.db");
    EXPECT_EQ(command.settings.server, "https://a.test");
    EXPECT_TRUE(command.settings.fullscreen && command.verbose);
}

TEST(CommandLine, TakesAValueThatBeginsWithOneDash) {
    const CommandLine command = Parsed({"--save", "-mia.db"}).command;
    EXPECT_EQ(command.exitStatus, std::nullopt);
    EXPECT_EQ(command.settings.save, "-mia.db");
}

TEST(CommandLine, AnswersHelpAndVersionAndIsDone) {
    for (const char* option : {"--help", "--version"}) {
        const Parsed parsed({option});
        EXPECT_EQ(parsed.command.exitStatus, 0);
        EXPECT_TRUE(parsed.out.str().starts_with("Tansyfold")) << parsed.out.str();
    }
}

TEST(CommandLine, ABadOptionGetsOneLineThatNamesItAndStatusTwo) {
    // The first entry of each list is what the message has to name. A value that begins with two
    // dashes counts as missing, so --save --verbose fails although --save -mia.db is accepted.
    const std::vector<std::vector<const char*>> mistakes{
        {"--colour"},
        {"stray"},
        {"--size"},
        {"--size", "800"},
        {"--size", "800x600x"},
        {"--size", "0x600"},
        {"--size", "800x99999999999"},
        {"--save", "/"},
        {"--save", "/dev/null"},
        {"--save", ""},
        {"--save", "--verbose"},
        {"--save", "--fullscreen", "--size", "800x600"},
        {"--size", "--fullscreen"},
        {"--server", "ftp://a.test"},
        {"--server", "--verbose"},
    };
    for (const auto& options : mistakes) {
        const Parsed parsed(options);
        const std::string said = parsed.error.str();
        EXPECT_EQ(parsed.command.exitStatus, 2) << options.back();
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_NE(said.find(options.front()), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace tansyfold
