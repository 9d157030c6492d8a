/*
 * Decodes the sounds as the game does and measures the left channel in decibels, where full scale
 * is 0. Across the resource folder it bounds peak, loudness and the wait before a sound is heard;
 * then it compares the music with three effects, and checks that the loops have their exact length
 * and join smoothly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/Mp3Stream.h"
#include "player/ResourceRoot.h"

namespace tansyfold {
namespace {

using Samples = std::vector<float>;
constexpr size_t kRate = Mp3Stream::kRate;

/// The left channel, as the game decodes it.
Samples decode(const std::filesystem::path& file) {
    // Joining an absolute path yields that path alone, so callers may pass one or a name below the
    // resource root.
    Mp3Stream stream(std::filesystem::path(resourceRoot()) / file, false);
    Samples left;
    Samples block(4096);
    while (const size_t count = stream.read(block)) {
        for (size_t i = 0; i < count; i += Mp3Stream::kChannels) left.push_back(block[i]);
    }
    return left;
}

double decibels(double amplitude) {
    // An amplitude of 1 gives 0, a half gives about -6, and silence gives minus infinity, which
    // fails any lower bound.
    return 20 * std::log10(amplitude);
}

double peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return decibels(peak);
}

/// The level of the loudest fifth of a second.
double loudnessOf(const Samples& samples) {
    constexpr size_t kWindow = kRate / 5;
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Keeps a running sum over the window: the new square comes in and the one that has left
        // goes out. A sound shorter than the window is still divided by all of it, so one that
        // fills half reads 3 decibels lower.
        energy += samples[i] * samples[i] - (i >= kWindow ? samples[i - kWindow] * samples[i - kWindow] : 0);
        most = std::max(most, energy);
    }
    return decibels(std::sqrt(most / kWindow));
}

TEST(Sounds, NoneIsSilentClippedOrLate) {
    int heard = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(resourceRoot())) {
        if (file.path().extension() != ".mp3") continue;
        SCOPED_TRACE(file.path());
        const Samples samples = decode(file);
        // This has to stop the test, because the last check takes the first tenth of a second as a
        // span.
        ASSERT_GT(samples.size(), kRate / 10);
        EXPECT_LT(peakOf(samples), -2);
        EXPECT_GT(loudnessOf(samples), -34);
        EXPECT_LT(loudnessOf(samples), -17);
        // With a peak of -6, the first tenth of a second must get above -36.
        EXPECT_GT(peakOf(std::span(samples).first(kRate / 10)), peakOf(samples) - 30);
        ++heard;
    }
    EXPECT_GT(heard, 0);
}

TEST(Sounds, TheMusicIsLongAndLiesUnderTheEffects) {
    const Samples music = decode("sound/bg.mp3");
    EXPECT_GT(music.size(), 30 * kRate);
    for (const char* effect : {"sound/doudou.mp3", "sound/qie.mp3", "sound/wancheng.mp3"}) {
        EXPECT_GT(loudnessOf(decode(effect)), loudnessOf(music) + 3) << effect;
    }
}

TEST(Sounds, LoopsHaveNoGapOrClickAtTheSeam) {
    const std::pair<const char*, double> loops[] = {
        {"sound/bg.mp3", 128 * 60.0 / 112},
        {"sound/daoshui.mp3", 2},
        {"sound/daotang.mp3", 1},
        {"sound/lizilingling.mp3", 1},
        {"sound/pentou.mp3", 2},
        {"QX/CF/galiji/jian.mp3", 3},
        {"QX/CF/hanbaopai/jiaoban.mp3", 1.6},
        {"QX/CF/huangyoutudou/kaoxiang.mp3", 4},
        {"QX/CF/jiaoban.mp3", 1.5},
        {"QX/CF/tudoushalan/feiteng.mp3", 3},
        {"QX/CF/tudoushalan/zhu.mp3", 3},
        {"QX/CF/zhaxia/zha.mp3", 3},
        {"QX/MC/liushui.mp3", 3},
        {"QX/MC/penyao.mp3", 1},
        {"QX/QX/lihe_fei.mp3", 3},
    };
    for (const auto& [file, seconds] : loops) {
        SCOPED_TRACE(file);
        Samples samples = decode(file);
        ASSERT_EQ(samples.size(), std::lround(seconds * kRate));

        // A click is a sharper bend in the wave than any that the sound itself has nearby.
        constexpr ptrdiff_t kSeam = kRate / 20;
        // Brings the end round to the front, so that the old last sample lies at kSeam - 1 and the
        // old first one at kSeam.
        std::ranges::rotate(samples, samples.end() - kSeam);
        float atSeam = 0, nearby = 0;
        for (ptrdiff_t i = 1; i < 2 * kSeam; ++i) {
            float& sharpest = std::abs(i - kSeam) < 3 ? atSeam : nearby;
            // The second difference: an even slope such as 0.1, 0.2, 0.3 gives about 0, while a
            // jump such as 0, 0, 0.5 gives 0.5. The five positions around the seam are kept apart
            // from the rest.
            sharpest = std::max(sharpest, std::abs(samples[i - 1] - 2 * samples[i] + samples[i + 1]));
        }
        // The floor keeps a tiny bend from failing where the surroundings are almost silent.
        EXPECT_LE(atSeam, std::max(nearby, 0.002f));
    }
}

}  // namespace
}  // namespace tansyfold
