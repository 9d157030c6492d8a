#pragma once

#include "game/farm/Produce.h"
#include "game/farm/care/SprayGameView.h"

namespace tansyfold {

/// The ranch's pest game: gnats are sprayed away from the pen's animal.
class MuChangShaChongView : public SprayGameView {
public:
    MuChangShaChongView(CareReward reward, MUCHANG_TYPE animal)
        : SprayGameView(std::move(reward), "qx_csb/MC_chuchong.csb", "chong"), animal_(animal) {}

private:
    void onRun() override;
    /// Shows the animal's body among the gnats.
    void addShenTi();

    MUCHANG_TYPE animal_;
};

}  // namespace tansyfold
