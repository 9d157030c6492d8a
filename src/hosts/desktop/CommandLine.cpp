/*
 * Turns the arguments into Settings, or into an exit status when there is nothing to play. The
 * options are first declared, each with a setter that checks its text, and parsing then calls the
 * setters. A setter refuses a value by throwing, and the constructor turns whatever the parser
 * throws into text and a status. Once `exitStatus` is set, the settings may be half filled and are
 * not to be used.
 */
#include "hosts/desktop/CommandLine.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/core/WebAddress.h"
#include "hosts/desktop/system/Folders.h"

namespace tansyfold {
namespace {

constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

// The whole text has to be the number: `from_chars` stops at the first foreign character, so
// "800px" leaves `end` short of the text's end and fails, as do " 800" and "+800".
bool parseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc{} && end == text.data() + text.size() && side >= kShortestSide &&
           side <= kLongestSide;
}

void setSize(Settings& settings, std::string_view text) {
    const std::size_t cross = text.find('x');
    // Split at the first cross: "1280x720" gives 1280 and 720, while "800x600x2" leaves "600x2" as
    // the height and is refused.
    if (cross == std::string_view::npos || !parseSide(text.substr(0, cross), settings.width) ||
        !parseSide(text.substr(cross + 1), settings.height)) {
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not WIDTHxHEIGHT, each from {} to {}",
                                                         text, kShortestSide, kLongestSide));
    }
}

void setSave(Settings& settings, const std::filesystem::path& file) {
    // Judged through links, before anything is opened: a pipe would hang the game, and a device would have a
    // lock and a journal made beside it.
    std::error_code unknown;
    const std::filesystem::file_status found = std::filesystem::status(file, unknown);
    // A path where nothing exists yet passes, as a new save has to start somewhere. A folder, a
    // pipe or a device is refused.
    const bool notAFile = std::filesystem::exists(found) && !std::filesystem::is_regular_file(found);
    if (!file.has_filename() || notAFile) {
        throw CLI::ValidationError("--save", fmt::format("\"{}\" does not name a file", file.string()));
    }
    settings.save = file;
}

void setServer(Settings& settings, const std::string& url) {
    if (!isWebAddress(url)) {
        throw CLI::ValidationError("--server", fmt::format("\"{}\" is not an http or https address", url));
    }
    settings.server = url;
}

}  // namespace

CommandLine::CommandLine(std::span<const char* const> arguments, std::ostream& out, std::ostream& error) {
    // Has to come before the options: the help for --save quotes this path, and parsing may
    // replace it.
    settings.save = gameFolder() / "save.db";

    CLI::App app("Tansyfold, a cooking, restaurant and farming game for small children.", "tansyfold");
    const auto addValue = [&](const char* name, const char* kind, auto set, const std::string& help) {
        // Captures copies, because the parser calls this long after `addValue` has returned and
        // its parameters are gone.
        const auto take = [this, name, kind, set](const std::string& text) {
            // An option whose value was left out takes the next option instead: `--save --verbose` would play
            // a new save of that name. A value may begin with one dash, as a file's name may.
            if (text.starts_with("--")) {
                throw CLI::ValidationError(name, fmt::format("\"{}\" is an option, not a {}", text, kind));
            }
            set(settings, text);
        };
        app.add_option_function<std::string>(name, take, help)->type_name(kind);
    };
    addValue("--size", "WxH", setSize,
             fmt::format("The window's size (default: {}x{})", settings.width, settings.height));
    app.add_flag("--fullscreen", settings.fullscreen, "Fill the screen");
    addValue("--save", "FILE", setSave, fmt::format("The saved game (default: {})", settings.save.string()));
    addValue("--server", "URL", setServer, "The maker's server (default: none, and nothing is ever sent)");
    app.add_flag("--verbose", verbose, "Tell what the game is doing on standard error");
    app.set_version_flag("--version", "Tansyfold " TANSYFOLD_VERSION);

    // CLI11 throws for --help and --version too. Their type, Success, derives from ParseError, so
    // it has to be caught first, or a request for help would be reported as a mistake.
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::Success& answered) {
        exitStatus = app.exit(answered, out, error);
    } catch (const CLI::ParseError& mistake) {
        // The setters' own errors land here as well, since ValidationError is also a ParseError.
        error << "tansyfold: " << mistake.what() << " (see --help)\n";
        exitStatus = kBadOption;
    }
}

}  // namespace tansyfold
