#include "platform/SdlWindow.h"

#include <SDL.h>
#include <string_view>

#include "platform/Owned.h"
#include "platform/QuietProbe.h"
#include "platform/SdlGraphics.h"
#include "platform/StartupError.h"

namespace tansyfold {
namespace {

constexpr const char* kNoDisplay = "no display to open a window on";
constexpr const char* kNoScreen = "It finds no screen to show its window on.";

/// `line` and `explanation` as `StartupError` has them, to which SDL's reason is added.
[[noreturn]] void fail(const std::string& line, const std::string& explanation) {
    const std::string reason = SDL_GetError();
    throw StartupError(line + ": " + reason,
                       reason.empty() ? explanation : explanation + "\n\n(" + reason + ")");
}

/// Keeps SDL's video running.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // Fingers and the mouse are both heard, so neither may pose as the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        const QuietProbe quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(kNoDisplay, kNoScreen);
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool fellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

struct SdlWindow::Parts {
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::optional<SdlGraphics> graphics;

    void create(const std::string& title, int width, int height, Uint32 flags) {
        // Flat pictures are drawn in order, so a depth buffer would only cost memory.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, flags | SDL_WINDOW_OPENGL));
        if (!window) fail("cannot open a window", "It cannot open a window.");
        // Only the accelerated renderers blend premultiplied pixels; Mesa serves them where there is no card.
        renderer.reset(SDL_CreateRenderer(
            window.get(), -1,
            SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC));
        if (!renderer) fail("cannot draw with OpenGL", "It needs OpenGL to draw, and cannot have it here.");
        graphics.emplace(*renderer);
    }
};

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height, bool fullscreen) {
    auto parts = std::make_unique<Parts>();
    if (fellBackOnBlindDriver()) throw StartupError(kNoDisplay, kNoScreen);
    parts->create(
        title, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_StopTextInput();
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(parts)));
}

std::unique_ptr<SdlWindow> SdlWindow::offscreen(int width, int height) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this window's events, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto parts = std::make_unique<Parts>();
    parts->create("", width, height, 0);
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(parts)));
}

SdlWindow::SdlWindow(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

SdlWindow::~SdlWindow() = default;

Graphics& SdlWindow::graphics() {
    return *parts_->graphics;
}

void SdlWindow::present() {
    SDL_RenderPresent(parts_->renderer.get());
}

void SdlWindow::setIcon(const Image& icon) {
    if (icon.empty()) return;
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(icon.pixels().data()), icon.width(),
                                           icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(parts_->window.get(), surface.get());
}

Size SdlWindow::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(parts_->window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Size SdlWindow::pointerSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(parts_->window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace tansyfold
