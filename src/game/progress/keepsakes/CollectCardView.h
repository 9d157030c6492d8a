#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// Presents a card that was won, then spins it away to the home button. No screen of the game builds it.
class CollectCardView : public BaseView {
public:
    void addCollectCard(int id);

private:
    void onRun() override;
    void flyAway();
};

}  // namespace tansyfold
