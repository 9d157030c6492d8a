/*
 * Builds an `Outset` from the command line, launches a `Player` with it and passes each line of
 * standard input to `drive`. The session lasts until the input ends. An exception that gets this
 * far is printed to standard error and gives exit code 1.
 */
#include <charconv>
#include <iostream>

#include "tools/Driver.h"
#include "tools/Options.h"

using namespace tansyfold;

namespace {

void addSetting(SavedValues& saved, const std::string& setting) {
    const std::size_t equals = setting.find('=');
    const char* last = setting.data() + setting.size();
    int value = 0;
    const auto [end, error] = std::from_chars(setting.data() + equals + 1, last, value);
    // The number must fill all that follows the first equals sign: `a=-5` passes, while `a=12x`,
    // `a=` and `a=b=3` are refused, as is an empty key. Without an equals sign `equals + 1` wraps
    // to 0, so the parse above stays inside the text.
    if (equals == std::string::npos || equals == 0 || error != std::errc{} || end != last) {
        throw CLI::ValidationError("--set", "expected KEY=NUMBER");
    }
    // A key given twice keeps its last value.
    saved[setting.substr(0, equals)] = value;
}

}  // namespace

int main(int argc, char** argv) try {
    Outset outset;
    CLI::App app("Plays Tansyfold without a window: one command a line in, one line of JSON out.");
    app.footer(
        "Commands: wait S, down X Y, move X Y, up, back, tap a/b, scene N, cook DISH, tree, events, saved, "
        "shot FILE.png");
    addWindowOption(app, outset.window);
    app.add_option("--seed", outset.seed, "The random seed");
    app.add_option("--save", outset.saveFile, "A save file; without one nothing is kept")->type_name("FILE");
    app.add_option_function<std::vector<std::string>>(
           "--set",
           [&outset](const std::vector<std::string>& settings) {
               for (const std::string& setting : settings) addSetting(outset.saved, setting);
           },
           "Stored before the launch; may be repeated")
        ->type_name("KEY=VALUE");
    if (const std::optional<int> code = parseOptions(app, argc, argv)) return *code;

    Player player(outset);
    // `endl` flushes every answer, so a program at the other end of a pipe can read it before it
    // sends the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << drive(player, line) << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tansyfold-drive: " << error.what() << '\n';
    return 1;
}
