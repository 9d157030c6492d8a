#pragma once

#include <functional>
#include <string>

/// What a process can measure of itself, and how it tells the process that started it.
namespace tansyfold::meter {

/// Milliseconds on a clock that all processes share.
double now();
/// Milliseconds of processor time so far, of all threads and of the calling one.
double processTime();
double threadTime();
/// MiB.
double residentMemory();
double peakMemory();

/// Writes one line for `runProbe` to read. `place` says where in the game the value was met.
void tell(const std::string& name, double value, const std::string& place = "");
/// Runs some seconds of self-paced frames, and tells the processor time of one and how many made a second.
void tellSteadyFrames(const std::function<void()>& frame);

}  // namespace tansyfold::meter
