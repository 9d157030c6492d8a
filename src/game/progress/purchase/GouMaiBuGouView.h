#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// The notice that the coins are too few for a purchase.
class GouMaiBuGouView : public SUIView {
private:
    void onRun() override;
};

}  // namespace tansyfold
