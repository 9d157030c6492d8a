#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// The notice that a plot or a pen needs a higher chef level.
class DengJiBuZuView : public SUIView {
public:
    /// Shows the level that is needed.
    void addDengJi(int level);

private:
    void onRun() override;
};

}  // namespace tansyfold
