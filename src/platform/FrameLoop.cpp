/*
 * Paces the game at 60 frames a second and feeds it SDL's events. Each frame waits until it is
 * due, handles the queued events, then advances, draws and presents the stage. Mouse and fingers
 * both become fractions of the window and go through touch, which maps them into the picture.
 * While minimised, events are still read, at a slower rate, but the stage stands still.
 */
#include "platform/FrameLoop.h"

#include <SDL.h>
#include <algorithm>
#include <thread>
#include <utility>

#include "engine/Stage.h"
#include "engine/input/Input.h"
#include "platform/SdlWindow.h"

namespace tansyfold {
namespace {

constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
constexpr std::chrono::milliseconds kMinimisedFrame{100};
constexpr Input::Finger kMouse = -1;

}  // namespace

FrameLoop::FrameLoop(SdlWindow& window, Stage& stage, Listeners listeners)
    : window_(window), stage_(stage), listeners_(std::move(listeners)) {}

bool FrameLoop::runFrame() {
    const double seconds = waitForFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    if (!minimised_) {
        stage_.frame(seconds);
        stage_.draw(letterbox().viewport());
        window_.present();
    }
    return !quitting_;
}

// With a frame due at 100 ms and reached at 101, the next is due at 116.7. Reached at 300 instead,
// it counts from 291.7, half a frame back, and the next is due at 308.3.
double FrameLoop::waitForFrame() {
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    // Counting from when the frame was due keeps the rate exact, but a stall is not made up for with a rush.
    due_ = std::max(due_, now - kFrame / 2) + (minimised_ ? kMinimisedFrame : kFrame);
    return std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
}

void FrameLoop::handle(const SDL_Event& event) {
    // SDL numbers an unknown device -1, a touch screen 0 and the trackpad kinds above that, so
    // only the last are dropped.
    const auto finger = [&](Phase phase) {
        // A trackpad's fingers move the mouse, and are nowhere on the window.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
        touch(phase, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
    };
    const auto button = [&](Phase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) mouse(phase, event.button.x, event.button.y);
    };

    switch (event.type) {
    case SDL_FINGERDOWN:
        return finger(Phase::kPress);
    case SDL_FINGERMOTION:
        return finger(Phase::kMove);
    case SDL_FINGERUP:
        return finger(Phase::kLift);
    case SDL_MOUSEBUTTONDOWN:
        return button(Phase::kPress);
    case SDL_MOUSEBUTTONUP:
        return button(Phase::kLift);
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK) mouse(Phase::kMove, event.motion.x, event.motion.y);
        return;
    case SDL_MOUSEWHEEL:
        if (listeners_.wheel) listeners_.wheel(event.wheel.preciseY);
        return;
    case SDL_KEYDOWN:
        // A held key repeats its event, and would otherwise go back many times.
        if (event.key.repeat || minimised_) return;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            stage_.input().backKey();
        return;
    case SDL_WINDOWEVENT:
        return handleWindow(event.window.event);
    case SDL_QUIT:
        return quit();
    }
}

void FrameLoop::handleWindow(int what) {
    switch (what) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return stage_.input().cancel();
    case SDL_WINDOWEVENT_MINIMIZED:
        return setMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return setMinimised(false);
    }
}

void FrameLoop::setMinimised(bool minimised) {
    // Several events mean restored, so the listener is called only when the state changes.
    if (std::exchange(minimised_, minimised) == minimised) return;
    if (const auto& listener = minimised ? listeners_.minimised : listeners_.restored) listener();
}

void FrameLoop::mouse(Phase phase, int x, int y) {
    const Size size = window_.pointerSize();
    // Divided by the window's size, x 400 of 800 becomes 0.5, the same scale as SDL's fingers.
    touch(phase, kMouse, {static_cast<float>(x) / size.width, static_cast<float>(y) / size.height});
}

void FrameLoop::touch(Phase phase, std::int64_t finger, Vec2 fraction) {
    if (minimised_) return;
    // The bars take no press, and a drag that leaves the picture slides along its edge.
    const Size area = stage_.windowSize();
    const Vec2 point = letterbox().pointAt(fraction);
    // In an area 640 wide, a point at -20 is moved to 0. As the two differ, a press there is
    // dropped, while a move or lift arrives at 0.
    const Vec2 inside{std::clamp(point.x, 0.f, area.width), std::clamp(point.y, 0.f, area.height)};
    if (phase == Phase::kPress && point == inside) stage_.input().press(finger, point);
    if (phase == Phase::kMove) stage_.input().move(finger, inside);
    if (phase == Phase::kLift) stage_.input().lift(finger, inside);
}

// Worked out anew each time, so it follows a resized window.
Letterbox FrameLoop::letterbox() const {
    return {stage_.windowSize(), window_.pixelSize()};
}

}  // namespace tansyfold
