#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// The notice that no video could be played.
class RewardVideoFailView : public SUIView {
protected:
    void onRun() override {
        addGrayLayer();
        loadUI("rewardvideo/videofail.csb");
        addButton(ui("ok"), [this] { remove(); });
    }
};

}  // namespace tansyfold
