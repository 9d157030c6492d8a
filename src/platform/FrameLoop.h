#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/Letterbox.h"

union SDL_Event;

namespace tansyfold {

class SdlWindow;
class Stage;

/// Runs a stage in a window: hands it the mouse, fingers and Escape, and advances and draws it sixty times a
/// second, sleeping in between.
class FrameLoop {
public:
    /// What the loop hears and the stage has no use for. Each may be left empty.
    struct Listeners {
        std::function<void()> minimised;
        std::function<void()> restored;
        /// In notches; positive is away from the user.
        std::function<void(float)> wheel;
    };

    FrameLoop(SdlWindow& window, Stage& stage, Listeners listeners);

    /// Waits until a frame is due and runs it. False once the window was closed or `quit` was called.
    bool runFrame();
    /// Lets the current frame finish.
    void quit() { quitting_ = true; }

private:
    using Clock = std::chrono::steady_clock;
    enum class Phase { kPress, kMove, kLift };

    /// Gives the seconds since the frame before.
    double waitForFrame();
    void handle(const SDL_Event& event);
    void handleWindow(int what);
    void setMinimised(bool minimised);
    void mouse(Phase phase, int x, int y);
    void touch(Phase phase, std::int64_t finger, Vec2 fraction);
    Letterbox letterbox() const;

    SdlWindow& window_;
    Stage& stage_;
    Listeners listeners_;
    Clock::time_point due_ = Clock::now();
    Clock::time_point lastFrame_ = due_;
    bool minimised_ = false;
    bool quitting_ = false;
};

}  // namespace tansyfold
