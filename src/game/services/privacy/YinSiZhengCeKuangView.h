#pragma once

#include "engine/widgets/ScrollView.h"
#include "game/ui/SUIView.h"

namespace tansyfold {

/// A full-window page that shows the fetched privacy policy, and waits for it if need be.
class YinSiZhengCeKuangView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void onEnter() override;
    void onExit() override;

private:
    void addBuJu();
    void addNeiRong();

    Handle<Node> closeNode_;
    Handle<ScrollView> scroll_;
};

}  // namespace tansyfold
