/*
 * Plays effects, named loops and music through the stage's audio, all subject to one sound flag.
 * Effects are not started while the flag is off, whereas music keeps running at volume 0 and can
 * come back at once.
 */
#include "game/shell/SoundManager.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/resources/Files.h"
#include "game/progress/state/LocalManager.h"

namespace tansyfold {

void SoundManager::stopSound() {
    stopAllEffect();
    switchSound(false);
}

void SoundManager::playSound() {
    switchSound(true);
}

void SoundManager::switchSound(bool on) {
    // Set before the save, which is given no value of its own.
    soundFlag_ = on;
    stage().audio().setMusicVolume(on ? 1 : 0);
    LocalManager::getInstance().writeLocal_Sound();
}

SoundId SoundManager::start(const std::string& file, bool loop) const {
    if (!soundFlag_) return 0;
    const std::optional<std::string> path = stage().files().locate(file);
    // A file that cannot be located gives 0, the same as sound being off.
    return path ? stage().audio().playEffect(*path, loop) : 0;
}

SoundId SoundManager::playEffect(const std::string& file) {
    return start(file, false);
}

void SoundManager::stopEffect(SoundId id) {
    if (id != 0 && soundFlag_) stage().audio().stopEffect(id);
}

void SoundManager::playLoopEffect(const std::string& file) {
    if (soundFlag_) loopEffects_.push_back({file, start(file, true)});
}

void SoundManager::stopLoopEffect(const std::string& file) {
    // Loops are appended as they start, so the first match is the oldest.
    const auto loop = std::ranges::find(loopEffects_, file, &LOOPEFFECT::name);
    if (loop == loopEffects_.end()) return;
    stage().audio().stopEffect(loop->id);
    loopEffects_.erase(loop);
}

void SoundManager::stopAllLoopEffect() {
    for (const LOOPEFFECT& loop : loopEffects_) stage().audio().stopEffect(loop.id);
    loopEffects_.clear();
}

void SoundManager::stopAllEffect() {
    stopAllLoopEffect();
    stage().audio().stopAllEffects();
}

void SoundManager::playTimeEffect(const std::string& file, float seconds) {
    // Sets the flag and tests its old value in one step. With 2 seconds, a call at 1.5 is dropped
    // and does not prolong the wait.
    if (std::exchange(timeEffectBusy_, true)) return;
    playEffect(file);
    stage().root().run(wait(seconds) >> call([this] { timeEffectBusy_ = false; }));
}

void SoundManager::playBgSound(const std::string& file) {
    // setSoundFlag changes the flag alone, so a switch that is off takes effect on the volume
    // here.
    if (!soundFlag_) stage().audio().setMusicVolume(0);
    if (const std::optional<std::string> path = stage().files().locate(file))
        stage().audio().playMusic(*path);
}

void SoundManager::stopBgSound() {
    stage().audio().stopMusic();
}

void SoundManager::stopBgSoundAD() {
    // With sound off the volume is left alone, and playBgSoundAD likewise cannot unmute against
    // the player's choice.
    if (soundFlag_) stage().audio().setMusicVolume(0);
}

void SoundManager::playBgSoundAD() {
    if (soundFlag_) stage().audio().setMusicVolume(1);
}

}  // namespace tansyfold
