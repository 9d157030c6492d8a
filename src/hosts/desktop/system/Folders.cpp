/*
 * Finds folders from environment variables, with fixed places below the home folder as the
 * fallback. The pictures folder comes from the desktop's own list of folders. The resources are
 * looked for from the running executable, and there a failure is an exception instead of a guess.
 */
#include "hosts/desktop/system/Folders.h"

#include <fmt/core.h>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/StartupError.h"

namespace tansyfold {
namespace {

namespace fs = std::filesystem;

fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    // An unset and an empty HOME both give the working directory.
    return home && *home ? home : ".";
}

// The standard has a relative path in one of its variables ignored.
fs::path baseFolder(const char* variable, const char* belowHome) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : homeFolder() / belowHome;
}

}  // namespace

fs::path dataFolder() {
    return baseFolder("XDG_DATA_HOME", ".local/share");
}

fs::path gameFolder() {
    return dataFolder() / "tansyfold";
}

fs::path picturesFolder() {
    constexpr std::string_view kEntry = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream entries(baseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(entries, line);) {
        if (!line.starts_with(kEntry)) continue;
        // For XDG_PICTURES_DIR="$HOME/Bilder" the value starts at 18 and the last quote is at 30,
        // so 12 characters are taken: $HOME/Bilder.
        const std::string value = line.substr(kEntry.size(), line.rfind('"') - kEntry.size());
        if (value.starts_with(kHome)) return homeFolder() / value.substr(kHome.size());
        if (value.starts_with('/')) return value;
    }
    return homeFolder() / "Pictures";
}

fs::path resourceFolder() {
    std::error_code unknown;
    const fs::path programs = fs::read_symlink("/proc/self/exe", unknown).parent_path();
    // Folds .. away, as /usr/bin/../share becomes /usr/share, so the error names a plain path.
    const fs::path installed = (programs / TANSYFOLD_INSTALLED_RESOURCES).lexically_normal();
    const fs::path beside = programs / "resources";
    for (const fs::path& folder : {installed, beside}) {
        // With an error code given, a folder that cannot be examined counts as absent rather than
        // throwing.
        if (fs::is_directory(folder, unknown)) return folder;
    }
    throw StartupError(
        fmt::format("the game's resources are in neither {} nor {}", installed.string(), beside.string()),
        fmt::format("The pictures and sounds that it needs are in neither of these folders:\n"
                    "{}\n{}\n\nInstalling it again should put them back.",
                    installed.string(), beside.string()));
}

}  // namespace tansyfold
