#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tansyfold {

constexpr int kSampleRate = 44100;

/// Mono sound, with 1 as full scale.
using Samples = std::vector<float>;

/// The outside programs that make and shape sound, at work in a scratch folder. Throws a Mistake with
/// whatever they complain of.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// `wave` is the arguments of sox's synth effect. Noise is the same on every run.
    Samples synthesize(const std::string& wave, const std::string& effects) const;
    Samples perform(const std::string& abc) const;
    Samples process(const Samples& samples, const std::string& effects) const;

    /// The file states the encoder's padding, so a decoder gives back exactly as many samples.
    std::string toMp3(const Samples& samples) const;

private:
    /// Returns all that the program printed.
    std::string run(std::vector<std::string> arguments) const;
    Samples sox(const std::string& input, const std::string& effects) const;
    void save(const Samples& samples) const;

    std::filesystem::path folder_;
};

}  // namespace tansyfold
