#pragma once

#include "game/cooking/StepScreen.h"

namespace tansyfold {

/// Butter potato, second screen: the potatoes bake, and burn if the oven is not switched off in time.
class HuangYouTuDou2View : public StepScreen {
public:
    enum : GAME_STEP {
        kOpenDoor = 11,
        kDoorOpens = 12,
        kTrayGoesIn = 13,
        kShutDoor = 14,
        kDoorShuts = 15,
        kSwitchOn = 16,
        kBaking = 17,
        kBurnt = 18,
        kBaked = 19,
        kSwitchedOff = 20,
        kDoorOpensAgain = 21,
        kEnd = 22,
    };

    bool onTouchBegan(const Touch& touch) override;

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void swingDoor(bool open, GAME_STEP next);
    void bake();
    void awaitSwitchOff();
    void burn();
    void switchOff();
    /// Ends the hum, the light and the timer.
    void stopOven();
};

}  // namespace tansyfold
