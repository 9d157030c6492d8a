#pragma once

#include "game/shell/ScreenManager.h"
#include "game/ui/SUIView.h"

namespace tansyfold {

/// The go-to panel: it shows where a missing ingredient comes from, and offers to go there.
class CangKuQianWangView : public SUIView {
public:
    /// The warehouse, the farm or the ranch.
    void addMuBiao(CURRENTSCENE destination);

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void addXinShou();

    CURRENTSCENE destination_ = CURRENTSCENE::kWarehouse;
};

}  // namespace tansyfold
