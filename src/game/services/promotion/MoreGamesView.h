#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// The home screen's more-games button, with a changing picture and three icons that pop out from behind it.
class MoreGamesView : public BaseView {
protected:
    void onRun() override;
    /// Dresses the UI node's button, and makes it open the list of apps.
    Node& addAction();
};

/// The same button, small and without the icons, for the settings column.
class MoreGamesBtnView : public MoreGamesView {
protected:
    void onRun() override;
};

}  // namespace tansyfold
