#pragma once

#include "game/services/promotion/AppSlots.h"
#include "game/ui/SUIView.h"

namespace tansyfold {

/// The exit dialog that the back key opens, above every layer: leave, stay, or look at up to three other
/// apps.
class TuiChuView : public SUIView {
protected:
    void onRun() override;
    void onEnter() override;
    void onExit() override { showBannerIfLast(*this); }

private:
    void addIcon(int place);

    AppDeck deck_;
};

}  // namespace tansyfold
