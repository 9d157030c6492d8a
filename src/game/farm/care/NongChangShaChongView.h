#pragma once

#include "game/farm/care/SprayGameView.h"

namespace tansyfold {

/// The farm's pest game: caterpillars and beetles are sprayed off the plants.
class NongChangShaChongView : public SprayGameView {
public:
    explicit NongChangShaChongView(CareReward reward)
        : SprayGameView(std::move(reward), "qx_csb/QX_chuchong.csb", "kuang") {}
};

}  // namespace tansyfold
