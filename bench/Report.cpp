/*
 * Runs the bare program and the probes of the bench as child processes, gathers what they told in
 * `Readings`, and prints a row for each figure with its goal. Most goals are ratios of the game to
 * the bare program, so they depend less on the machine; the rest are plain milliseconds, frames or
 * MiB. A probe that fails throws out of the report, after the rows already printed.
 */
#include "Report.h"

#include <fmt/core.h>

#include <array>

#include "Readings.h"

namespace tansyfold {
namespace {

constexpr const char* kBare = "tansyfold-bare";
constexpr const char* kSelf = "tansyfold-bench";
// Milliseconds that one of sixty frames a second may take, about 16.67.
constexpr double kFrame = 1000.0 / 60;

void printRow(const std::string& what, double value, const char* unit, double goal,
              const std::string& detail) {
    // A goal is an upper limit, and a value equal to it still meets it.
    fmt::print("{:<38}{:>7.2f} {:<7} goal {:<4} {:<7} {}\n", what, value, unit, goal,
               value <= goal ? "met" : "MISSED", detail);
    // Shows the row at once even when the output goes to a pipe or a file, as the next probes may
    // take long.
    std::fflush(stdout);
}

void printRatio(const std::string& what, double ours, double bare, const char* unit, double goal,
                const std::string& detail = "") {
    // 30 ms against 20 prints as 1.50 x, with both figures in the detail.
    printRow(what, ours / bare, "x", goal, fmt::format("{:.1f} {} to {:.1f}{}", ours, unit, bare, detail));
}

}  // namespace

void reportSpeed(int rounds) {
    constexpr std::array kScenes{"home", "restaurant", "farm", "recipe"};
    Readings bare;
    std::array<Readings, kScenes.size()> scenes;
    // In turns, so that whatever else the machine is doing weighs on all alike.
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < kScenes.size(); ++i) {
            // The bare program runs before the first and the third scene, so three rounds give it
            // six readings and each scene three.
            if (i % 2 == 0) bare.runProbe(kBare);
            scenes[i].runProbe(kSelf, fmt::format("--probe {}", kScenes[i]));
        }
    }

    // The launch is taken from the home runs alone, though the other scenes tell one too.
    printRatio("launch to first picture", scenes[0]["launch"], bare["launch"], "ms", 1.5);
    for (std::size_t i = 0; i < kScenes.size(); ++i) {
        printRatio(fmt::format("processor time a frame, {}", kScenes[i]), scenes[i]["frame"], bare["frame"],
                   "ms", 2.5, fmt::format(", at {:.1f} frames a second", scenes[i]["rate"]));
    }
}

void reportWholeGame() {
    Readings bare, tour, switches;
    bare.runProbe(kBare);
    tour.runProbe(kSelf, "--probe tour");
    printRatio("resident memory at its peak", tour["peak"], bare["peak"], "MiB", 1.6,
               ", " + tour.placeOf("peak"));

    // The tour runs once, so its median is its one reading, and the place belongs to that same
    // reading.
    const auto worst = [&tour](const std::string& name) {
        return fmt::format("{:.1f} ms {}", tour["worst-" + name], tour.placeOf("worst-" + name));
    };
    const auto spread = [&](const std::string& name) {
        return fmt::format("99 in 100 within {:.2f} ms; at worst {}", tour["usual-" + name], worst(name));
    };
    printRow("a frame's game logic, on average", tour["logic"], "ms", 0.2, spread("logic"));
    printRow("a frame's save, on average", tour["save"], "ms", 1, spread("save"));
    // Turned from milliseconds into frames: 50 ms count as 3.
    printRow("longest frame outside a cover", tour["worst-length"] / kFrame, "frames", 2, worst("length"));
    printRow("  in the frame thread's own time", tour["worst-work"] / kFrame, "frames", 2, worst("work"));

    // Less than a MiB either way is the allocator's noise.
    switches.runProbe(kSelf, "--probe switches");
    printRow("growth over 200 scene switches", switches["after"] - switches["before"], "MiB", 1,
             fmt::format("from {:.1f} MiB", switches["before"]));
}

}  // namespace tansyfold
