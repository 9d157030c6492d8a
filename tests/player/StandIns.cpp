/*
 * Implements the audio, store and network ports by recording and remembering instead of acting.
 * Only requests can go further, to a real client if there is one.
 */
#include "player/StandIns.h"

#include "player/ResourceRoot.h"

namespace tansyfold {
namespace {

std::string underRoot(const std::string& path) {
    // The + 1 also drops the slash after the root; paths from elsewhere stay whole.
    return path.starts_with(resourceRoot()) ? path.substr(resourceRoot().size() + 1) : path;
}

}  // namespace

SoundId RecordingAudio::playEffect(const std::string& path, bool loop) {
    journal_.record(loop ? "loop" : "sound", underRoot(path));
    ++lastId_;
    if (loop) loops[lastId_] = underRoot(path);
    return lastId_;
}

void RecordingAudio::stopEffect(SoundId id) {
    // An id that is not a sounding loop, such as that of a single effect, records nothing.
    if (const auto loop = loops.extract(id)) journal_.record("stop", loop.mapped());
}

void RecordingAudio::stopAllEffects() {
    while (!loops.empty()) stopEffect(loops.begin()->first);
}

void RecordingAudio::playMusic(const std::string& path) {
    journal_.record("music", underRoot(path));
}

std::optional<int> MemoryStore::find(const std::string& key) const {
    // Pending values come first, so a read sees the latest write even before its commit.
    for (const SavedValues* values : {&pending_, &committed}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return std::nullopt;
}

void MemoryStore::commit() {
    for (const auto& [key, value] : pending_) committed[key] = value;
    pending_.clear();
}

void RecordingHttp::get(const std::string& address, Completion done) {
    journal_.record("http", address);
    if (real_) real_->get(address, std::move(done));
}

void RecordingHttp::poll() {
    if (real_) real_->poll();
}

}  // namespace tansyfold
