/*
 * Sends text commands to a player and checks the answers, which are JSON even for a command that
 * makes no sense. One test walks through a script on a single player, one writes a picture, and
 * one plays the same touches several times to show that a run depends on its seed alone.
 */
#include "tools/Driver.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include "support/TempFolder.h"

namespace tansyfold {
namespace {

using testing::HasSubstr;

TEST(Driver, AnswersEveryLineWithJson) {
    Player player{afterTutorial({{"jinbi", 77}})};
    // The order matters, as all lines go to one player: reading the events empties them, so the
    // same question asked again gets an empty list.
    const std::vector<std::pair<const char*, const char*>> script{
        {"wait 1", "{}"},
        {"events", R"("kind": "host", "what": "showSplash")"},
        {"events", "[]"},
        {"tree", R"("class": "LogoView")"},
        {"saved", R"("jinbi": 77)"},
        {"down 5 5", "{}"},
        {"up", "{}"},
        {"tap no/\"such\"", "error"},
        {"move 5", "error"},
        {"wait soon", "error"},
        {"scene 16", "error"},
        {"dance", "error"},
        {"", "error"},
    };
    for (const auto& [command, expected] : script) {
        const std::string answer = drive(player, command);
        EXPECT_THAT(answer, HasSubstr(expected)) << command;
        // Errors are parsed as well, which is why one path holds quotation marks: they must be
        // escaped in the answer.
        EXPECT_FALSE(rapidjson::Document().Parse(answer.c_str()).HasParseError()) << answer;
    }
}

TEST(Driver, WritesAPictureToAPathWithSpaces) {
    const TempFolder folder;
    Player player{{.window = {320, 240}}};
    // Spaces inside the path are kept, both of them, while the one at the end of the command is
    // dropped.
    EXPECT_EQ(drive(player, "shot " + folder / "my  picture.png "), "{}");
    EXPECT_THAT(folder.read("my  picture.png"), HasSubstr("PNG"));
}

TEST(Driver, ARunReplaysExactlyFromItsSeed) {
    const auto transcript = [](std::uint64_t seed) {
        Outset outset = afterTutorial({{"jinbi", 900}});
        outset.seed = seed;
        Player player{outset};
        // The finger has its own fixed seed, so every transcript gets the same touches and only
        // the player's seed can make a difference.
        Random finger(7);
        std::string answers;
        for (const char* place : {"wait 3", "scene 4", "scene 5", "scene 6", "scene 7", "cook 1", "cook 8"}) {
            drive(player, place);
            for (int touch = 0; touch < 40; ++touch) {
                // Braces evaluate their values from left to right, so x is always drawn before y
                // and the touches repeat.
                player.tap({finger.between(0, 1210), finger.between(0, 680)});
                player.wait(0.3);
            }
            for (const char* question : {"tree", "events", "saved"}) answers += drive(player, question);
        }
        return answers;
    };
    const std::string first = transcript(5);
    // A different seed must change the answers, or the next check would prove little. This run
    // also comes between the two equal ones, so anything carried over from one player to the next
    // would show.
    EXPECT_TRUE(transcript(6) != first);
    EXPECT_TRUE(transcript(5) == first);
}

}  // namespace
}  // namespace tansyfold
