#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/ports/Audio.h"
#include "platform/Mp3Stream.h"

namespace tansyfold {

/// Sums the music and the effects into one stream. Sounds are decoded as they play, on the thread that
/// calls `render`, so starting one costs a frame no more than opening its file.
class Mixer : public Audio {
public:
    /// Beyond this many, the oldest effect that does not loop makes way.
    static constexpr int kMostEffects = 24;

    SoundId playEffect(const std::string& path, bool loop) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void playMusic(const std::string& path) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

    /// Writes the next samples, in the format of `Mp3Stream`. May be called from another thread.
    void render(std::span<float> samples);

private:
    static constexpr SoundId kMusic = 0;

    struct Voice {
        SoundId id;
        Mp3Stream stream;
        float gain;
        /// It fades out over the next block, since a sound that is cut off clicks.
        bool ending = false;
    };

    template <class Predicate>
    void stopWhere(Predicate matches);
    void addVoice(Voice& voice, std::span<float> samples);

    std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<float> decoded_;
    SoundId lastId_ = kMusic;
    float musicVolume_ = 1;
};

}  // namespace tansyfold
