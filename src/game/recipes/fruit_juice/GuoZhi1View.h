#pragma once

#include "game/cooking/sink/SinkScreen.h"

namespace tansyfold {

/// Fruit juice, first screen: the fruit is washed under the tap.
class GuoZhi1View : public SinkScreen {
public:
    enum : GAME_STEP {
        kIntoBasin = 336,
        kTapOn = 337,
        kWash = 338,
        kTapOff = 339,
        kEnd = 340,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void putInBasin(const Node& fruit);
    void awaitWashing();
    void rub(Node& fruit);

    int rubs_ = 0;
};

}  // namespace tansyfold
