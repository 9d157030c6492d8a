#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// The task panel: a row for each current task, which pays its reward when it is finished and tapped.
class RenWuView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void fillRows();
    void claim(Node& row);
    /// After a claim: shows it and, if it was the last, turns the rows over to three new tasks.
    void addZhuangTai();
    void addXinShou();
    void leave();
};

}  // namespace tansyfold
