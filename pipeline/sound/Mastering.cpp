/*
 * Shapes and levels finished samples in place. A sound first gets its length and ends, from
 * foldIntoLoop() or finishEnds(), and then its level from setLoudness(), which builds on
 * normalize().
 */
#include "sound/Mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "source/SourceError.h"

namespace tansyfold::mastering {
namespace {

constexpr double kEffectLoudness = -19;
constexpr double kHighestPeak = -3;
// Relative to the peak of the sound: a tail below about 0.0016 of it is dropped.
constexpr double kInaudible = -56;
constexpr double kMoment = 0.2;

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The root mean square of the loudest moment.
double loudestMoment(const Samples& samples) {
    const size_t window = toSampleCount(kMoment);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The window slides: each step adds the newest square and takes away the one that falls
        // out, so the cost does not depend on the window's length.
        energy += std::pow(samples[i], 2) - (i >= window ? std::pow(samples[i - window], 2) : 0);
        most = std::max(most, energy);
    }
    // Divides by the full window even for shorter sounds, so 0.1 s of constant 1 counts as 0.71,
    // not 1.
    return std::sqrt(most / static_cast<double>(window));
}

/// An MP3 encoder sees silence beyond both ends, and smears the step there into a tick.
/// So a loop is turned a little, until its seam lies where the wave is closest to rest.
void cutWhereCalm(Samples& loop) {
    constexpr ptrdiff_t kAround = 4;
    const ptrdiff_t reach = std::min(std::ssize(loop), static_cast<ptrdiff_t>(toSampleCount(0.05)));
    // Stays at the end for a loop of 8 samples or fewer, and the rotation then changes nothing.
    auto calmest = loop.end();
    float least = INFINITY;
    // Starting at kAround keeps the eight samples summed around each candidate inside the loop.
    for (ptrdiff_t back = kAround; back < reach - kAround; ++back) {
        const auto at = loop.end() - back;
        const float energy = std::inner_product(at - kAround, at + kAround, at - kAround, 0.f);
        if (energy >= least) continue;
        least = energy;
        calmest = at;
    }
    std::rotate(loop.begin(), calmest, loop.end());
}

}  // namespace

float fromDecibels(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

size_t toSampleCount(double seconds) {
    return std::lround(seconds * kSampleRate);
}

void normalize(Samples& samples) {
    const float peak = peakOf(samples);
    if (peak < 1e-6f) throw Mistake("it is silent");
    for (float& sample : samples) sample /= peak;
}

void foldIntoLoop(Samples& samples, size_t length) {
    // With a length of 3, samples 3 to 5 land on 0 to 2, and 6 on 0 again.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    cutWhereCalm(samples);
}

void finishEnds(Samples& samples) {
    const float floor = peakOf(samples) * fromDecibels(kInaudible);
    while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
    const size_t fade = std::min(toSampleCount(0.01), samples.size());
    for (size_t i = 0; i < fade; ++i) {
        // The last sample becomes 0 and the factor rises towards 1 going backwards.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    samples.resize(samples.size() + fade);
}

void setLoudness(Samples& samples, double decibels, const Studio& studio) {
    // With the peak at 1, capping the gain at 0.71 caps the peak as well.
    normalize(samples);
    // The filtered copy is only measured; the samples themselves stay unfiltered.
    const double heard = loudestMoment(studio.process(samples, "highpass 100 treble 4 1500"));
    const double gain =
        std::min<double>(fromDecibels(kEffectLoudness + decibels) / heard, fromDecibels(kHighestPeak));
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

}  // namespace tansyfold::mastering
