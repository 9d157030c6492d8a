#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <system_error>

namespace tansyfold {

/// An exclusive lock on a file, which the system gives back however the process ends. It is a lock of the
/// open file, not of the process, so that it lets alone the byte locks that SQLite takes on the same file.
/// Those are the process's, though, and end when it closes any descriptor of the file: this one included.
class FileLock {
public:
    enum class Result { kHeld, kHeldByAnother, kUnavailable };

    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// Makes the file and its folder if need be, and never waits. Harmless once the lock is held.
    Result take(const std::filesystem::path& file);
    /// Why the file could not be opened, after `take` gave `kUnavailable`.
    std::error_code failure() const { return failure_; }
    /// Closes the file. After this, `take` may lock another.
    void release();

    /// Where the locked file is now, if `name` no longer leads to it, as after a rename of the file or of a
    /// folder above it. Nothing while it is there, which costs one `stat`, and nothing when the file has no
    /// name left, as when another file took its place.
    std::optional<std::filesystem::path> movedFrom(const std::filesystem::path& name) const;

private:
    int descriptor_ = -1;
    std::error_code failure_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace tansyfold
