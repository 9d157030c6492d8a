#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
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
    }
    if (descriptor_ < 0) return Result::kUnavailable;
    const bool refused = flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    return refused ? Result::kHeldByAnother : Result::kHeld;
}

}  // namespace tansyfold
