/*
 * Points standard error at /dev/null and later restores it from a duplicate descriptor; if no
 * duplicate could be made, both steps are skipped.
 */
#include "platform/QuietProbe.h"

#include <fcntl.h>
#include <unistd.h>

namespace tansyfold {

QuietProbe::QuietProbe() : realStderr_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (realStderr_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietProbe::~QuietProbe() {
    if (realStderr_ < 0) return;
    dup2(realStderr_, STDERR_FILENO);
    close(realStderr_);
}

}  // namespace tansyfold
