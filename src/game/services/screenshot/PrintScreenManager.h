#pragma once

#include "engine/Singleton.h"
#include "engine/widgets/RenderTarget.h"
#include "game/services/Host.h"

namespace tansyfold {

/// Takes a picture of the current scene, writes it where the host says, and has the host keep or mail it.
class PrintScreenManager : public Singleton<PrintScreenManager> {
public:
    /// The scene's view alone, without the HUD, pop-ups or effects.
    std::shared_ptr<Picture> printScreen();
    void savePrintScreen() { beginSavePrintScreen(HostCall::kSavePrintScreen); }
    void sendEmailPrintScreen() { beginSavePrintScreen(HostCall::kSendEmailPrintScreen); }

private:
    void beginSavePrintScreen(HostCall saveType);
    /// Hands the written picture over to the host.
    void savePrintScreening() const;
    bool writePicture();

    std::unique_ptr<RenderTarget> printTexture_;
    bool isSaved_ = false;
    HostCall saveType_ = HostCall::kSavePrintScreen;
};

}  // namespace tansyfold
