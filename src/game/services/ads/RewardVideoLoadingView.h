#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// The spinner that keeps every touch from the game while a reward video plays.
class RewardVideoLoadingView : public SUIView {
protected:
    void onRun() override;
};

}  // namespace tansyfold
