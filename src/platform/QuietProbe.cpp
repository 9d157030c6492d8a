#include "platform/QuietProbe.h"

#include <fcntl.h>
#include <unistd.h>

namespace tansyfold {

QuietProbe::QuietProbe() : original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietProbe::~QuietProbe() {
    if (original_ < 0) return;
    dup2(original_, STDERR_FILENO);
    close(original_);
}

}  // namespace tansyfold
