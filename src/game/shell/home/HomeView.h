#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// The title screen: its start button leads to the restaurant, and the buttons for parents sit round the
/// edge.
class HomeView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;

protected:
    void onRun() override;

private:
    void addBadges();
    /// The opening animation, which brings in the title and the start button.
    void addStartAction();
    void addAction();
    void onStart();
};

}  // namespace tansyfold
