/*
 * Renders the mixer straight into memory and judges it by the peak of the samples, so no sound
 * device is needed. The fixture encodes one short tone with the lame command, which has to be
 * installed, and the tests play it as effect, loop and music. Volumes and overlaps then show as
 * multiples of the tone's level. Time passes in the mixer only by the frames that a test renders,
 * so positions are exact to the frame.
 */
#include "platform/Mixer.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "platform/SdlAudio.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

// 0.2 s at 44100 frames a second.
constexpr int kToneFrames = 8820;
constexpr float kToneLevel = 0.5f;

/// A mixer and a short tone to play on it.
class MixerTest : public testing::Test {
protected:
    /// Encodes 0.2 s of a steady mono tone that ends where it began.
    MixerTest() {
        std::vector<std::int16_t> samples(kToneFrames);
        for (int i = 0; i < kToneFrames; ++i) {
            // One wave takes 105 frames, and 8820 / 105 = 84 whole waves, so the end joins the
            // beginning without a step when the tone loops.
            samples[i] =
                static_cast<std::int16_t>(32767 * kToneLevel * std::sin(2 * std::numbers::pi * i / 105));
        }
        folder.write("tone.raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * 2});
        const std::string encode =
            "lame --quiet -r -s 44.1 -m m -b 128 - '" + tone + "' < '" + folder / "tone.raw" + "'";
        EXPECT_EQ(std::system(encode.c_str()), 0);
    }

    /// The peak of the next frames.
    float listen(int frames) {
        std::vector<float> samples(frames * Mp3Stream::kChannels);
        mixer.render(samples);
        // The projection finds the sample of largest magnitude but returns it with its sign, hence
        // the second abs.
        return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    }
    /// The peak once any fade is over.
    float settled() {
        // The first 256 frames are thrown away to let a fade run out. The next 256 hold more than
        // two waves, so they contain a full peak.
        listen(256);
        return listen(256);
    }

    const TempFolder folder;
    // Needs the folder, which therefore has to be declared first.
    const std::string tone = folder / "tone.mp3";
    Mixer mixer;
};

TEST_F(MixerTest, AnEffectStartsAtOnceAndLastsExactlyItsLength) {
    mixer.playEffect(tone, false);
    // Half a wave is 52.5 frames, so any 60 frames of the tone contain a peak.
    EXPECT_NEAR(listen(60), kToneLevel, 0.1);
    // 60 + 8700 + 60 makes the 8820 frames of the tone, so the next check hears its very end and
    // the last one must hear nothing.
    listen(kToneFrames - 120);
    EXPECT_NEAR(listen(60), kToneLevel, 0.1);
    EXPECT_EQ(listen(kToneFrames), 0);
}

TEST_F(MixerTest, ALoopHasNoGap) {
    mixer.playEffect(tone, true);
    // Four lengths in steps of 64 frames, each longer than half a wave, so a gap at a join would
    // lower the peak of some step.
    for (int at = 0; at < 4 * kToneFrames; at += 64) ASSERT_NEAR(listen(64), kToneLevel, 0.1) << at;
}

TEST_F(MixerTest, MusicAndEffectsAreStoppedApartAndTheVolumeOutlastsThePiece) {
    mixer.setMusicVolume(0.2f);
    mixer.playMusic(tone);
    // Asking for the same piece again must not add a second voice: the music counts 0.2 and the
    // effect 1, which makes 1.2 x 0.5 = 0.6.
    mixer.playMusic(tone);
    const SoundId effect = mixer.playEffect(tone, true);
    EXPECT_NEAR(settled(), 1.2 * kToneLevel, 0.05);

    mixer.stopEffect(effect);
    // 0 names no effect, and stopping it must leave the music playing.
    mixer.stopEffect(0);
    EXPECT_NEAR(settled(), 0.2 * kToneLevel, 0.02);

    mixer.playEffect(tone, true);
    mixer.stopAllEffects();
    EXPECT_NEAR(settled(), 0.2 * kToneLevel, 0.02);

    mixer.stopMusic();
    EXPECT_EQ(settled(), 0);
}

TEST_F(MixerTest, APileOfEffectsStaysWithinFullScaleAndSparesTheLoop) {
    mixer.playEffect(tone, true);
    for (int i = 0; i < 3 * Mixer::kMostEffects; ++i) mixer.playEffect(tone, false);
    EXPECT_LE(listen(kToneFrames), 1);
    // The single effects have run out by now. The tone that remains is the loop, which the pile
    // must not have pushed out.
    EXPECT_NEAR(settled(), kToneLevel, 0.1);
}

TEST_F(MixerTest, AFileThatIsNoSoundIsLoggedAndSilent) {
    int errors = 0;
    setLogSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::kError; });
    folder.write("empty.mp3", "");
    mixer.playMusic(folder / "empty.mp3");
    mixer.playEffect(folder / "missing.mp3", true);
    EXPECT_EQ(settled(), 0);
    EXPECT_EQ(errors, 2);
    // The sink refers to the local counter, so it has to be taken away before the test returns.
    setLogSink({});
}

TEST_F(MixerTest, PlaysWithADeviceAndIsSilentWithout) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_NE(SdlAudio().playEffect(tone, true), 0u);
    // No driver has this name, so no device opens and the effect gets the id 0. The variable is
    // set before SdlAudio is built, for the device to be chosen by it.
    setenv("SDL_AUDIODRIVER", "none at all", 1);
    EXPECT_EQ(SdlAudio().playEffect(tone, true), 0u);
}

}  // namespace
}  // namespace tansyfold
