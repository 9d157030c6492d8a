#pragma once

#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "engine/ports/Audio.h"

namespace tansyfold {

/// The game's one door to sound: effects, loops known by their file name, the music, and the player's switch.
class SoundManager : public Singleton<SoundManager> {
public:
    bool getSoundFlag() const { return soundFlag_; }
    void setSoundFlag(bool on) { soundFlag_ = on; }
    /// The player's switch, which is saved. The music runs on, muted.
    void stopSound();
    void playSound();

    /// Gives 0 while sound is off.
    SoundId playEffect(const std::string& file);
    void stopEffect(SoundId id);
    void playLoopEffect(const std::string& file);
    /// Stops the oldest loop that was started under exactly this name.
    void stopLoopEffect(const std::string& file);
    void stopAllLoopEffect();
    void stopAllEffect();
    /// Plays the file, and ignores every further timed effect for `seconds`.
    void playTimeEffect(const std::string& file, float seconds);

    void playBgSound(const std::string& file);
    void stopBgSound();
    /// Mutes the music for a reward video, and brings it back.
    void stopBgSoundAD();
    void playBgSoundAD();

    void playClickTool() { playEffect("click_btn.mp3"); }
    /// The tap of nearly every button.
    void playClickToolDouDou() { playEffect("doudou.mp3"); }
    /// A tool or an item comes into view.
    void playAddTool() { playEffect("daojuchuxian.mp3"); }

private:
    struct LOOPEFFECT {
        std::string name;
        SoundId id;
    };

    SoundId start(const std::string& file, bool loop) const;
    void switchSound(bool on);

    std::vector<LOOPEFFECT> loopEffects_;
    bool timeEffectBusy_ = false;
    bool soundFlag_ = true;
};

/// Short for `SoundManager::getInstance()`.
inline SoundManager& sound() {
    return SoundManager::getInstance();
}

}  // namespace tansyfold
