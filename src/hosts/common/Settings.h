#pragma once

#include <filesystem>
#include <string>

namespace tansyfold {

/// What a host decides before the game starts.
struct Settings {
    /// The window in points, which stay the same however it is resized.
    int width = 1210;
    int height = 680;
    bool fullscreen = false;
    std::filesystem::path resources;
    std::filesystem::path save;
    /// The maker's server. Without one, nothing is ever sent.
    std::string server;
};

}  // namespace tansyfold
