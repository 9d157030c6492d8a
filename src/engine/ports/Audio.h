#pragma once

#include <string>

namespace tansyfold {

/// Names one playing of an effect; 0 names none.
using SoundId = unsigned;

/// Plays effects over one piece of looping music. Files are given by their full path.
class Audio {
public:
    virtual ~Audio() = default;

    virtual SoundId playEffect(const std::string& path, bool loop) = 0;
    /// Does nothing when that playing has ended.
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;

    /// Starts from the beginning, in place of what played, and keeps the volume.
    virtual void playMusic(const std::string& path) = 0;
    virtual void stopMusic() = 0;
    /// From 0 to 1.
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace tansyfold
