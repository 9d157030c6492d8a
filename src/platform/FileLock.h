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

    /// Makes the file and its folder if need be, and never waits. Harmless once the lock is held. Anything
    /// but a plain file, such as a pipe that would keep the opening waiting, cannot be had.
    Result take(const std::filesystem::path& file);
    /// The same for a folder, which is never made.
    Result takeFolder(const std::filesystem::path& folder);
    /// Why the file could not be opened, after `take` gave `kUnavailable`.
    std::error_code failure() const { return failure_; }
    /// Closes the file. After this, `take` may lock another.
    void release();

    /// Whether a lock is held, or was refused only because another holds it.
    bool isOpen() const { return descriptor_ >= 0; }
    /// Whether `name` leads to the locked file, which costs one `stat`.
    bool isAt(const std::filesystem::path& name) const;
    /// Where the locked file is now, after a rename of it or of a folder above it. Nothing when it has no
    /// name that can be found: when another file took its place, or when it was linked to a new name and the
    /// old one removed, which the system still names it by.
    std::optional<std::filesystem::path> newName() const;

private:
    Result lock(const std::filesystem::path& path, int flags, bool plainFile);

    int descriptor_ = -1;
    std::error_code failure_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace tansyfold
