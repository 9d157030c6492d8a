#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// The panel that shows what upgrading a plot or a pen brings and costs, and takes the payment.
class ShengJiXinXiView : public BaseView {
public:
    /// The coins fly to `target`, or to the confirm button when there is none.
    void addInfo(int price, int secondsNow, int secondsAfter, Node* target, Callback onPaid);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    void addXinShou();
    bool isAffordable() const;
    void confirm();

    int price_ = 0;
    Callback onPaid_;
    Handle<Node> target_;
};

}  // namespace tansyfold
