/*
 * Keeps a list of voices that callers add to and mark under a mutex, and that `render` decodes and
 * sums, possibly on another thread. Stopping a sound only marks its voice as ending; the next
 * `render` fades it to silence over its block and then drops it.
 */
#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>

namespace tansyfold {
namespace {

// Leaves ordinary levels alone and bends louder ones towards full scale, where clipping would crackle.
float limited(float sample) {
    // The curve leaves the knee at slope 1, so there is no kink, and approaches 1: a sample of 1.0
    // becomes 0.8 + 0.2 * tanh(1), about 0.95.
    constexpr float kKnee = 0.8f;
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample
                       : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

template <class Predicate>
void Mixer::stopWhere(Predicate matches) {
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) voice.ending |= matches(voice.id);
}

SoundId Mixer::playEffect(const std::string& path, bool loop) {
    // Opened before the lock is taken, so that `render` never waits for a file.
    Mp3Stream stream(path, loop);
    const std::scoped_lock lock(mutex_);
    const auto canMakeWay = [](const Voice& voice) { return !voice.ending && !voice.stream.loops(); };
    if (std::ranges::count_if(voices_, canMakeWay) >= kMostEffects) {
        // New voices go to the back and erasing keeps their order, so the first match is the
        // oldest.
        std::ranges::find_if(voices_, canMakeWay)->ending = true;
    }
    voices_.push_back({++lastId_, std::move(stream), 1});
    return lastId_;
}

void Mixer::stopEffect(SoundId id) {
    if (id != kMusic) stopWhere([id](SoundId voice) { return voice == id; });
}

void Mixer::stopAllEffects() {
    stopWhere([](SoundId voice) { return voice != kMusic; });
}

void Mixer::playMusic(const std::string& path) {
    Mp3Stream stream(path, true);
    // This locks the mutex itself, which is not recursive, so it must come before the lock below.
    stopMusic();
    const std::scoped_lock lock(mutex_);
    voices_.push_back({kMusic, std::move(stream), musicVolume_});
}

void Mixer::stopMusic() {
    stopWhere([](SoundId voice) { return voice == kMusic; });
}

void Mixer::setMusicVolume(float volume) {
    const std::scoped_lock lock(mutex_);
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
}

void Mixer::render(std::span<float> samples) {
    std::ranges::fill(samples, 0.f);
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) addVoice(voice, samples);
    std::erase_if(voices_, [](const Voice& voice) { return voice.ending; });
    std::ranges::transform(samples, samples.begin(), limited);
}

void Mixer::addVoice(Voice& voice, std::span<float> samples) {
    decoded_.resize(samples.size());
    const std::size_t count = voice.stream.read(decoded_);
    const float volume = voice.id == kMusic ? musicVolume_ : 1;
    const float target = voice.ending ? 0 : volume;
    // The gain moves in a straight line across the block, so a new volume does not click either:
    // from 1 to 0 over four samples it is 1, 0.75, 0.5, 0.25.
    const float slope = (target - voice.gain) / static_cast<float>(samples.size());
    for (std::size_t i = 0; i < count; ++i)
        samples[i] += decoded_[i] * (voice.gain + slope * static_cast<float>(i));
    voice.gain = target;
    voice.ending |= count < samples.size();
}

}  // namespace tansyfold
