#pragma once

#include <string>

namespace tansyfold {

/// Shows a page in the user's browser without waiting for it, and tells whether that was set going.
/// Links come from the network, so only http and https are opened, and never through a shell.
bool openInBrowser(const std::string& link);

}  // namespace tansyfold
