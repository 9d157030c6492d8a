#pragma once

#include <functional>
#include <memory>

#include "engine/Stage.h"
#include "hosts/common/Settings.h"
#include "platform/CurlHttp.h"
#include "platform/FrameLoop.h"
#include "platform/PangoTypesetter.h"
#include "platform/SdlAudio.h"
#include "platform/SdlImageCodec.h"
#include "platform/SdlWindow.h"
#include "platform/SqliteStore.h"

namespace tansyfold {

/// A stage on the real window, sound, save and network, ready for a host to launch the game on.
class Machine {
public:
    /// Throws `StartupError` without resources or a display, or when the save is in use.
    /// `wheel` hears the mouse wheel, which the game has no use for.
    explicit Machine(const Settings& settings, std::function<void(float)> wheel = {});

    FrameLoop& loop() { return loop_; }
    SqliteStore& store() { return store_; }

private:
    World worldFor(const Settings& settings);

    // In the order that lets a failure leave the least behind, and lets the stage go first.
    std::filesystem::path resources_;
    SqliteStore store_;
    std::unique_ptr<SdlWindow> window_;
    SdlImageCodec images_;
    PangoTypesetter typesetter_;
    SdlAudio audio_;
    CurlHttp http_;
    Stage stage_;
    FrameLoop loop_;
};

}  // namespace tansyfold
