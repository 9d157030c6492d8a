#pragma once

#include <cstdint>

#include "platform/Mixer.h"

namespace tansyfold {

/// The mixer on the user's sound device. Without a device it says so once and plays nothing.
class SdlAudio final : public Mixer {
public:
    SdlAudio();
    ~SdlAudio() override;

    SoundId playEffect(const std::string& path, bool loop) override;
    void playMusic(const std::string& path) override;
    /// Holds every sound where it is, as for a window that is minimised.
    void setPaused(bool paused);

private:
    std::uint32_t device_ = 0;
};

}  // namespace tansyfold
