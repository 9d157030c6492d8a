#pragma once

#include <filesystem>

namespace tansyfold {

/// An exclusive lock on a file, which the system gives back however the process ends.
class FileLock {
public:
    enum class Result { kHeld, kHeldByAnother, kUnavailable };

    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// Makes the file and its folder if need be, and never waits. Harmless once the lock is held.
    Result take(const std::filesystem::path& file);

private:
    int descriptor_ = -1;
};

}  // namespace tansyfold
