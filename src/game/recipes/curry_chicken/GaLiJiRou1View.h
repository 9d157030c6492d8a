#pragma once

#include "game/cooking/board/BoardScreen.h"

namespace tansyfold {

/// Curry chicken, first screen: potato, onion, carrot and chicken are peeled and cut on the board.
class GaLiJiRou1View : public BoardScreen {
public:
    enum : GAME_STEP {
        kPeelPotato = 81,
        kSlicePotato = 82,
        kSlicesSettle = 83,
        kCubePotato = 84,
        kPlatePotato = 85,
        kPeelOnion = 86,
        kPlateOnion = 87,
        kPeelCarrot = 88,
        kSliceCarrot = 89,
        kPlateCarrot = 90,
        kFetchChicken = 91,
        kDiceChicken = 92,
        kEnd = 93,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    /// The peeled potato, and the peeled carrot, drop on to the board.
    void addTuDou();
    void addHuLuoBo();
    void addJiRou();

    /// What the finished line of this tag does to the food.
    void slicePotato(int line);
    void cubePotato(int line);
    void sliceCarrot(int line);
    void diceChicken(int line);
};

}  // namespace tansyfold
