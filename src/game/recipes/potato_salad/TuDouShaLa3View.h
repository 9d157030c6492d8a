#pragma once

#include "game/cooking/StepScreen.h"

namespace tansyfold {

/// Potato salad, third screen: everything goes into the salad bowl, is stirred, and is served.
class TuDouShaLa3View : public StepScreen {
public:
    /// 65 and 66 are the egg panel's own.
    enum : GAME_STEP {
        kAskForPotatoes = 62,
        kMash = 63,
        kAskForEgg = 64,
        kAskForCucumber = 68,
        kAddCucumber = 69,
        kAskForCarrot = 70,
        kAddCarrot = 71,
        kAskForMustard = 72,
        kSqueezeMustard = 73,
        kAskForDressing = 74,
        kSqueezeDressing = 75,
        kAskForMixer = 76,
        kTableClears = 77,
        kServe = 78,
        kDishCentres = 79,
        kEnd = 80,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    // `food` and `sauce` are names both on the worktop and in the salad bowl.
    void awaitFood(const std::string& food, GAME_STEP next);
    void addFood(const std::string& food, GAME_STEP next);
    void awaitSauce(const std::string& sauce, const std::string& heldPicture, GAME_STEP next);
    void squeeze(const std::string& sauce, const std::string& clip, GAME_STEP next);

    void awaitEgg();
    void clearTable();
    void awaitServing();
    Clip takeSpoonful();
    Clip serveSpoonful();

    /// Spoonfuls on the serving dish.
    int servingCount_ = 0;
};

}  // namespace tansyfold
