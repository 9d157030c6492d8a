#pragma once

#include "game/ui/SUIView.h"
#include "game/ui/lists/ListView.h"

namespace tansyfold {

/// A list that is served like a pop-up panel: before every panel that was opened earlier.
class ListSUIView : public ListView {
protected:
    void onEnter() override { setTouchPriority(SUIManager::getInstance().takeNextPriority()); }
};

}  // namespace tansyfold
