#pragma once

#include "game/ui/lists/ListIconView.h"

namespace tansyfold {

/// One row of the achievement panel: its stars, its medal and the tier that is counting.
class ChengJiuIconView : public ListIconView {
public:
    /// Builds the row for the achievement whose id is the icon number.
    void addIcon();
};

}  // namespace tansyfold
