#include "tools/Driver.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

namespace tansyfold {
namespace {

using testing::HasSubstr;

TEST(Driver, AnswersEveryLineWithJson) {
    Player player{afterTutorial({{"jinbi", 77}})};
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
        EXPECT_FALSE(rapidjson::Document().Parse(answer.c_str()).HasParseError()) << answer;
    }
}

}  // namespace
}  // namespace tansyfold
