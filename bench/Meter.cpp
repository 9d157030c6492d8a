/*
 * Reads the system's clocks and the process's own entry in /proc, and prints readings to standard
 * output as a name, a value and a place on one line. The times come out in milliseconds and the
 * memory in MiB, so callers can subtract and divide them directly.
 */
#include "Meter.h"

#include <cstdio>
#include <ctime>
#include <fstream>

namespace tansyfold::meter {
namespace {

double read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // 2 s and 500,000,000 ns make 2500 ms.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double statusInMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number is given in kB after some blanks, which `stod` skips, and it stops at the
        // unit: 20480 kB reads as 20 MiB.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    // A field that is not there reads as 0, not as an error.
    return 0;
}

}  // namespace

double now() {
    return read(CLOCK_MONOTONIC);
}

double processTime() {
    return read(CLOCK_PROCESS_CPUTIME_ID);
}

double threadTime() {
    return read(CLOCK_THREAD_CPUTIME_ID);
}

double residentMemory() {
    return statusInMiB("VmRSS:");
}

double peakMemory() {
    return statusInMiB("VmHWM:");
}

void tell(const std::string& name, double value, const std::string& place) {
    std::printf("%s %f %s\n", name.c_str(), value, place.c_str());
}

void tellSteadyFrames(const std::function<void()>& frame) {
    constexpr int kWarmUp = 30;
    constexpr int kMeasured = 180;
    // These frames run before either clock is read, so their cost stays out of both figures.
    for (int i = 0; i < kWarmUp; ++i) frame();
    const double began = now();
    const double spent = processTime();
    for (int i = 0; i < kMeasured; ++i) frame();
    tell("frame", (processTime() - spent) / kMeasured);
    // By the wall clock, unlike the line above: 180 frames in 3000 ms tell 60.
    tell("rate", kMeasured * 1000 / (now() - began));
}

}  // namespace tansyfold::meter
