/*
 * Synthesizes a voice sample by sample: a harmonic buzz is mixed with noise, sent through five
 * resonances in a row and scaled by the volume. valueAt() reads every contour at the share of the
 * length that has passed. Phase and filter memory carry over from sample to sample, so the samples
 * must be made in order.
 */
#include "sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tansyfold {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHighestHarmonic = 6000;
/// Two more resonances ride above the third; without them a voice sounds as if behind a door.
constexpr double kUpperFormantSpacing = 1000;

// For {0, 1, 1, 1, 0} a share of 0.125 gives position 0.5 and so a value of 0.5. The contour must
// not be empty; a single value holds throughout.
double valueAt(const Voice::Contour& contour, double share) {
    const double position = share * static_cast<double>(contour.size() - 1);
    const auto index = static_cast<size_t>(position);
    // Half a cosine wave makes the curve level out at each value, so a contour has no corners.
    const double eased = (1 - std::cos(kPi * (position - static_cast<double>(index)))) / 2;
    return std::lerp(contour[index], contour[std::min(index + 1, contour.size() - 1)], eased);
}

/// A sawtooth built from its harmonics, so that nothing folds back as a whistle.
double buzz(double phase, double pitch) {
    double sum = 0;
    for (int harmonic = 1; harmonic * pitch < kHighestHarmonic; ++harmonic) {
        // The weight sinks to 0 at the limit, so a harmonic that crosses it while the pitch glides
        // does not click. The pitch must be above 0 for the loop to end; sing() keeps it at 20 or
        // more.
        sum += (1 - harmonic * pitch / kHighestHarmonic) * std::sin(2 * kPi * harmonic * phase) / harmonic;
    }
    return sum;
}

/// A two-pole filter that rings at one frequency and leaves the lowest tones as they are.
class Resonance {
public:
    double pass(double input, double frequency) {
        const double bandwidth = 70 + 0.08 * frequency;
        const double radius = std::exp(-kPi * bandwidth / kSampleRate);
        const double first = 2 * radius * std::cos(2 * kPi * frequency / kSampleRate);
        const double second = -radius * radius;
        // The factor on the input makes the gain at 0 Hz exactly 1, whatever the frequency.
        const double output = (1 - first - second) * input + first * last_ + second * beforeLast_;
        beforeLast_ = last_;
        return last_ = output;
    }

private:
    double last_ = 0;
    double beforeLast_ = 0;
};

}  // namespace

Samples Voice::sing() const {
    // The default seed gives the same voice the same samples each time.
    std::minstd_rand generator;
    const auto noise = [&] { return 2.0 * static_cast<double>(generator()) / std::minstd_rand::max() - 1; };
    Samples samples(static_cast<size_t>(length * kSampleRate));
    Resonance resonances[5];
    double phase = 0, jitter = 0, shimmer = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(samples.size());
        const double frequency = std::max(20.0, valueAt(pitch, share) * (1 + 0.15 * jitter));
        // Adding up the phase, rather than computing it from the time, keeps the wave unbroken as
        // the pitch changes.
        phase += frequency / kSampleRate;
        if (phase >= 1) {
            phase -= 1;
            // Drawn once per cycle, just where every harmonic is near 0, so the change makes no
            // step.
            jitter = roughness * noise();
            shimmer = roughness * noise();
        }
        double value = std::lerp(buzz(phase, frequency) * (1 + shimmer), 2 * noise(), breath);
        double formant = 0;
        for (size_t f = 0; f < std::size(resonances); ++f) {
            // With a third formant of 3000, the last two resonances lie at 4000 and 5000.
            formant = f < std::size(formants) ? valueAt(formants[f], share) : formant + kUpperFormantSpacing;
            value = resonances[f].pass(value, formant);
        }
        samples[i] = static_cast<float>(value * valueAt(volume, share));
    }
    return samples;
}

}  // namespace tansyfold
