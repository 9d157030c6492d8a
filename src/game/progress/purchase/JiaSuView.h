#pragma once

#include "game/progress/purchase/GouMaiView.h"

namespace tansyfold {

/// Offers to ripen a crop or an animal at once for coins, for as long as that saves any time.
class JiaSuView : public GouMaiView {
public:
    /// Given the growth time that is left, the panel closes itself one second before that is up.
    void addJiShi(int seconds);

private:
    void onRun() override;
};

}  // namespace tansyfold
