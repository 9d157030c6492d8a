#pragma once

#include "game/ui/lists/ListView.h"

namespace tansyfold {

/// The achievement panel: a scrolling list with the newly finished ones on top.
class ChengJiuView : public ListView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    void onExit() override;
    void addRows();
    void addXinShou();
};

}  // namespace tansyfold
