#pragma once

#include "game/services/Host.h"

namespace tansyfold {

/// The game as its host sees it. The stage must be there first, and the host must outlive the stage.
class AppDelegate {
public:
    static constexpr const char* kTitle = "Tansyfold";

    /// Builds the root scene and shows the first screen.
    static void launch(Host& host);
    static void enterBackground();
    static void enterForeground();
    /// The game acts on it in its next frame. May be called from any thread.
    static void report(HostEvent event, std::string text = "");
};

}  // namespace tansyfold
