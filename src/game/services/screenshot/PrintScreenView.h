#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// Shows a picture of the current scene in a frame, and offers to save it.
class PrintScreenView : public SUIView {
protected:
    void onRun() override;
    void onEnter() override;
    void onExit() override;

private:
    void addPicture();
    void addButtons();
};

}  // namespace tansyfold
