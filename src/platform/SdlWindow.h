#pragma once

#include <memory>
#include <string>

#include "engine/ports/Graphics.h"

namespace tansyfold {

/// A window and the graphics that draw into it, with SDL's video running for as long as it lives.
class SdlWindow {
public:
    /// A resizable window on the user's display. Throws `StartupError` when there is none.
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height, bool fullscreen);
    /// One that needs no display and is seen only through `Graphics::readPixels`.
    static std::unique_ptr<SdlWindow> offscreen(int width, int height);
    ~SdlWindow();

    Graphics& graphics();
    /// Shows what was drawn.
    void present();
    void setIcon(const Image& icon);

    /// The size in the display's real pixels, which drawing uses.
    Size pixelSize() const;
    /// The size in the units of mouse events, which a dense display makes larger than pixels.
    Size pointerSize() const;

private:
    struct Parts;
    explicit SdlWindow(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

}  // namespace tansyfold
