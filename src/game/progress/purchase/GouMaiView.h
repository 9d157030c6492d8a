#pragma once

#include "game/ui/SUIView.h"

namespace tansyfold {

/// Asks whether to pay a price. It checks the balance, pays, and closes itself.
///
///     UiLayer::getInstance().open<GouMaiView>().addJiaGe(price, &plot, [] { ... });
class GouMaiView : public SUIView {
public:
    /// The coins fly to `target`, or to the confirm button without one. `onPaid` runs right after the
    /// payment.
    void addJiaGe(int price, Node* target, Callback onPaid);

    bool onTouchBegan(const Touch& touch) override;

protected:
    /// The scene file holds the Chinese question, and `english` serves every other language.
    void loadOffer(const std::string& file, const std::string& english);

private:
    void onRun() override;
    void addXinShou();
    void confirm();

    int price_ = 0;
    Handle<Node> target_;
    Callback onPaid_;
};

}  // namespace tansyfold
