#pragma once

#include "game/services/promotion/AppSlots.h"

namespace tansyfold {

/// The you-may-also-like panel: a few hot apps in random order, and a way to the full list.
class CaiNiXiHuanView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;

protected:
    void onRun() override;
    void onEnter() override;
    void onExit() override { showBannerIfLast(*this); }

private:
    void addIcon(int place);

    AppDeck deck_;
};

}  // namespace tansyfold
