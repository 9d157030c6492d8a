/*
 * Keeps one descriptor open and puts a non-blocking flock on it. The descriptor is opened once and
 * then reused by later attempts, while the device and inode noted at opening tell whether a name
 * still leads to the same file.
 */
#include "platform/FileLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace tansyfold {

FileLock::~FileLock() {
    release();
}

void FileLock::release() {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
}

FileLock::Result FileLock::take(const std::filesystem::path& file) {
    // Once open, the path is not looked at again until release, so a repeated take only tries the
    // lock on the file it has.
    if (descriptor_ < 0) {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    // Opening a pipe would wait for somebody to write to it, for ever.
    return lock(file, O_RDONLY | O_CREAT | O_NONBLOCK, true);
}

FileLock::Result FileLock::takeFolder(const std::filesystem::path& folder) {
    return lock(folder, O_RDONLY | O_DIRECTORY, false);
}

FileLock::Result FileLock::lock(const std::filesystem::path& path, int flags, bool plainFile) {
    if (descriptor_ < 0) {
        descriptor_ = open(path.c_str(), flags | O_CLOEXEC, 0644);
        struct stat opened {};
        if (descriptor_ < 0 || fstat(descriptor_, &opened) != 0) {
            // errno is saved first, since the close in release may change it.
            failure_ = std::error_code(errno, std::system_category());
            release();
            return Result::kUnavailable;
        }
        if (plainFile && !S_ISREG(opened.st_mode)) {
            failure_ = std::make_error_code(std::errc::operation_not_supported);
            release();
            return Result::kUnavailable;
        }
        device_ = opened.st_dev;
        inode_ = opened.st_ino;
    }
    // A refused lock leaves the descriptor open, so the next attempt is one flock on the same
    // file.
    const bool refused = flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    return refused ? Result::kHeldByAnother : Result::kHeld;
}

bool FileLock::isAt(const std::filesystem::path& name) const {
    struct stat found {};
    return descriptor_ >= 0 && stat(name.c_str(), &found) == 0 && found.st_dev == device_ &&
           found.st_ino == inode_;
}

std::optional<std::filesystem::path> FileLock::newName() const {
    struct stat found {};
    if (descriptor_ < 0 || fstat(descriptor_, &found) != 0 || found.st_nlink == 0) return std::nullopt;
    std::error_code unknown;
    const std::filesystem::path now =
        std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor_), unknown);
    // For a removed name the system gives the old path with (deleted) after it, which isAt turns
    // down, as it does a path where another file now lies.
    if (unknown || !isAt(now)) return std::nullopt;
    return now;
}

}  // namespace tansyfold
