#include "platform/SdlAudio.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "platform/QuietProbe.h"

namespace tansyfold {

SdlAudio::SdlAudio() {
    SDL_AudioSpec wanted{};
    wanted.freq = Mp3Stream::kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mp3Stream::kChannels;
    wanted.samples = 1024;  // 23 ms: prompt to the ear, and enough to ride out a busy moment
    wanted.userdata = this;
    wanted.callback = [](void* self, Uint8* bytes, int size) {
        static_cast<SdlAudio*>(self)->render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };

    if (const QuietProbe quiet; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    if (!device_) logWarning("no sound device; playing silently");
    setPaused(false);
}

SdlAudio::~SdlAudio() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Sounds that nothing renders would never end, so without a device none is begun.
SoundId SdlAudio::playEffect(const std::string& path, bool loop) {
    return device_ ? Mixer::playEffect(path, loop) : 0;
}

void SdlAudio::playMusic(const std::string& path) {
    if (device_) Mixer::playMusic(path);
}

void SdlAudio::setPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused);
}

}  // namespace tansyfold
