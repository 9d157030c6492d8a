#pragma once

#include <map>

#include "engine/ports/Audio.h"
#include "engine/ports/Http.h"
#include "engine/ports/Store.h"
#include "player/Journal.h"

/// What stands in for the sound card, the disk and the network.
namespace tansyfold {

using SavedValues = std::map<std::string, int>;

/// Plays nothing, and writes down what it was asked to.
class RecordingAudio : public Audio {
public:
    explicit RecordingAudio(Journal& journal) : journal_(journal) {}

    SoundId playEffect(const std::string& path, bool loop) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void playMusic(const std::string& path) override;
    void stopMusic() override { journal_.record("stop", "music"); }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    /// The loops that are sounding.
    std::map<SoundId, std::string> loops;
    float musicVolume = 1;

private:
    Journal& journal_;
    SoundId lastId_ = 0;
};

/// A store that lasts as long as the object, and keeps what was written apart from what was committed.
class MemoryStore : public Store {
public:
    std::optional<int> find(const std::string& key) const override;
    void setInt(const std::string& key, int value) override { pending_[key] = value; }
    void commit() override;

    SavedValues committed;

private:
    SavedValues pending_;
};

/// Writes requests down, and hands them to a real client if it has one. Otherwise they never end.
class RecordingHttp : public Http {
public:
    RecordingHttp(Journal& journal, Http* real) : journal_(journal), real_(real) {}

    void get(const std::string& address, Completion done) override;
    void poll() override;

private:
    Journal& journal_;
    Http* real_;
};

}  // namespace tansyfold
