/*
 * Runs the preview program as a process of its own and checks its exit status, its messages and
 * the picture it writes. Each case lists the files to draw and the name that the program must
 * complain about, which is empty where it should succeed.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "player/ResourceRoot.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

using testing::HasSubstr;

TEST(Preview, DrawsWhatItIsGivenOrNamesWhatIsMissingAndDrawsNothing) {
    const TempFolder folder;
    // The program is looked for beside the resource folder, not inside it.
    const std::string program = std::filesystem::path(resourceRoot()).parent_path() / "tansyfold-preview";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"qx_csb/CF_bj.csb", "particle/huanzhuang/particle_x1.plist"}, ""},
        {{"no/such/file.csb"}, "no/such/file.csb"},
        {{"qx_csb/CF_bj.csb:no_such_clip"}, "no_such_clip"},
        {{"qx_csb/CF_bj.csb", "no/such.plist"}, "no/such.plist"},
    };
    for (const auto& [files, missing] : cases) {
        std::vector<std::string> command{program, folder / "out.png"};
        command.insert(command.end(), files.begin(), files.end());
        const int status = Process(command, folder / "log").waitForExit();
        const std::string said = folder.read("log");
        if (missing.empty()) {
            EXPECT_EQ(status, 0) << said;
            EXPECT_THAT(folder.read("out.png"), HasSubstr("PNG"));
        } else {
            EXPECT_EQ(status, 1) << missing;
            EXPECT_THAT(said, HasSubstr(missing));
            EXPECT_FALSE(std::filesystem::exists(folder / "out.png")) << missing;
        }
        // A picture left over from one case would make the next appear to have drawn something.
        // Removing a file that is not there does no harm.
        std::filesystem::remove(folder / "out.png");
    }
}

}  // namespace
}  // namespace tansyfold
