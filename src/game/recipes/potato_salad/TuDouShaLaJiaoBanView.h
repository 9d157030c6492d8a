#pragma once

#include "game/cooking/panels/JiaoBanView.h"

namespace tansyfold {

/// The panel in which the potato salad is stirred.
class TuDouShaLaJiaoBanView : public JiaoBanView {
protected:
    void onRun() override;
    void addJinDu() override;
};

}  // namespace tansyfold
