#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// The panel that asks for a rating.
class PingFenView : public SUIView {
protected:
    void onRun() override;
};

}  // namespace tansyfold
