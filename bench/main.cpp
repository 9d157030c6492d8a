/*
 * Reads the command line, then either runs a single probe in this process or measures the chosen
 * parts in the order given. The speed and game parts start `tansyfold-bench` again with `--probe`,
 * so the same `main` serves as parent and as child. The fills run right here. An exception from
 * any of them is printed and becomes a failing exit code, by which a parent learns that its probe
 * failed.
 */
#include <benchmark/benchmark.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>

#include "Report.h"
#include "platform/Memory.h"
#include "probes/Probes.h"

int main(int argc, char** argv) {
    using namespace tansyfold;

    const std::map<std::string, std::function<void()>> probes{
        {"home", [] { probeScene(CURRENTSCENE::kHome); }},
        {"restaurant", [] { probeScene(CURRENTSCENE::kRestaurant); }},
        {"farm", [] { probeScene(CURRENTSCENE::kFarm); }},
        {"recipe", [] { probeScene(CURRENTSCENE::kCurryChicken); }},
        {"tour", probeTour},
        {"switches", probeSceneSwitches},
    };
    // Both the default and the list of what is allowed.
    std::vector<std::string> parts{"speed", "game", "fills"};
    int rounds = 3;
    std::string probe;

    CLI::App app("Measures Tansyfold against a bare SDL window.");
    // The check gets a copy of the list, because parsing overwrites `parts`.
    app.add_option("parts", parts, "What to measure")->check(CLI::IsMember(std::vector(parts)));
    app.add_option("--rounds", rounds, "How often the speed is measured")->check(CLI::PositiveNumber);
    // Checked against the keys of the map, so the lookup below finds its probe.
    app.add_option("--probe", probe, "Run one probe in this process, as for a profiler")
        ->check(CLI::IsMember(probes));
    // Returns from `main` on a wrong argument or a call for help.
    CLI11_PARSE(app, argc, argv);
    benchmark::Initialize(&argc, argv);
    // As the game's hosts do.
    returnLargeBlocksWhenFreed();

    // The display is the one that DISPLAY names, and sound is decoded and mixed but not heard.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Set before a probe opens a window or sound, replacing what the environment said, and
    // inherited by the child processes.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        if (!probe.empty()) {
            probes.at(probe)();
            return EXIT_SUCCESS;
        }
        for (const std::string& part : parts) {
            if (part == "speed") reportSpeed(rounds);
            if (part == "game") reportWholeGame();
            if (part == "fills") benchmark::RunSpecifiedBenchmarks();
        }
    } catch (const std::exception& error) {
        std::cerr << "tansyfold-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
