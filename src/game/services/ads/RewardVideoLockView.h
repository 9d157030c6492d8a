#pragma once

#include "engine/nodes/Sprite.h"
#include "game/ui/BaseView.h"

namespace tansyfold {

/// The padlock on an item that a video unlocks.
class RewardVideoLockView : public BaseView {
public:
    static constexpr auto kName = "lock_rewardvideo";

    void addLockPng() {
        add<Sprite>("lock_ad.png").setScale(1.5f);
        setName(kName);
    }
};

}  // namespace tansyfold
