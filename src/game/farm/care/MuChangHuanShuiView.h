#pragma once

#include "game/farm/care/CareReward.h"

namespace tansyfold {

/// The ranch's water change: a crank fills a tank against a countdown. A late finish pays, but saves no time.
class MuChangHuanShuiView : public BaseView {
public:
    explicit MuChangHuanShuiView(CareReward reward) : reward_(std::move(reward)) {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    void addShiJian();
    void setFilled(int percent);

    CareReward reward_;
    int countdown_ = 20;
    int filled_ = 0;
};

}  // namespace tansyfold
