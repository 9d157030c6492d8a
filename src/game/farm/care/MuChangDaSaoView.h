#pragma once

#include "game/farm/care/ToolGameView.h"

namespace tansyfold {

/// The ranch's sweeping game: a broom clears the barn floor.
class MuChangDaSaoView : public ToolGameView {
public:
    explicit MuChangDaSaoView(CareReward reward);

private:
    void clear(Sprite& dirt) override;
};

}  // namespace tansyfold
