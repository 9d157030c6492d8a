#pragma once

#include "game/cooking/panels/JiaoBanView.h"

namespace tansyfold {

/// The panel in which the eggs for the fried shrimp are whisked.
class ZhaXiaJiaoBanView : public JiaoBanView {
protected:
    void onRun() override;
    void addJinDu() override;
};

}  // namespace tansyfold
