#include "platform/ErrorBox.h"

#include <SDL.h>
#include <cstdlib>
#include <string_view>

#include "platform/QuietProbe.h"

namespace tansyfold {

void showErrorBox(const std::string& title, const std::string& text) {
    // Without either there is nobody to see a box, and SDL would start only a driver that shows nothing.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    // Nobody reads the box's events, so an interrupt must still end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    {
        const QuietProbe quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace tansyfold
