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
    if (descriptor_ < 0) {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        descriptor_ = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
        struct stat opened {};
        if (descriptor_ < 0 || fstat(descriptor_, &opened) != 0) {
            failure_ = std::error_code(errno, std::system_category());
            release();
            return Result::kUnavailable;
        }
        device_ = opened.st_dev;
        inode_ = opened.st_ino;
    }
    const bool refused = flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    return refused ? Result::kHeldByAnother : Result::kHeld;
}

std::optional<std::filesystem::path> FileLock::movedFrom(const std::filesystem::path& name) const {
    const auto isHeld = [this](const struct stat& found) {
        return found.st_dev == device_ && found.st_ino == inode_;
    };
    struct stat found {};
    if (descriptor_ < 0 || (stat(name.c_str(), &found) == 0 && isHeld(found))) return std::nullopt;

    if (fstat(descriptor_, &found) != 0 || found.st_nlink == 0) return std::nullopt;
    std::error_code unknown;
    const std::filesystem::path now =
        std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor_), unknown);
    if (unknown || stat(now.c_str(), &found) != 0 || !isHeld(found)) return std::nullopt;
    return now;
}

}  // namespace tansyfold
