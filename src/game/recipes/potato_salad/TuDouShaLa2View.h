#pragma once

#include "game/cooking/stove/StoveScreen.h"

namespace tansyfold {

/// Potato salad, second screen: the potatoes and eggs are boiled and ladled out, and the carrot is blanched.
class TuDouShaLa2View : public StoveScreen {
public:
    enum : GAME_STEP {
        kSwitchOn = 48,
        kWaterHeats = 49,
        kAskForPotatoes = 50,
        kTipInPotatoes = 51,
        kAskForEggs = 52,
        kTipInEggs = 53,
        kBoiling = 54,
        kSwitchOff = 55,
        kLadlePotatoes = 56,
        kLadleEggs = 57,
        kAskForCarrot = 58,
        kTipInCarrot = 59,
        kBlanching = 60,
        kEnd = 61,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    // `food` is "tudou", "jidan" or "huluobo": its name on the worktop, in the pot and among the bowls.
    void awaitFood(const std::string& food, GAME_STEP next);
    void tipIn(const std::string& food, float seconds, GAME_STEP next);
    void awaitLadle(const std::string& food, Vec2 loadAt, const std::string& putSound, GAME_STEP next);

    void startBubbling();
    void boil();
    void stopBubbling();
    /// Shows the thermometer while its column goes from one height to another.
    void showThermometer(float from, float to, Next next = {});
    /// Shows the bar while it fills; `next` follows when it has gone again.
    void showTimer(Next next = {});
};

}  // namespace tansyfold
