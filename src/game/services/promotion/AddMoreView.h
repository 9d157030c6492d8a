#pragma once

#include "game/services/promotion/AppSlots.h"

namespace tansyfold {

/// The three icons that pop out from behind the more-games button: one new app and two hot ones.
class AddMoreView : public BaseView {
public:
    /// Shows the icons, filled or not.
    void play_anim();
    /// What of an app's name fits under its icon.
    static std::string labelFor(const std::string& appName);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;

private:
    void addIcon(int place);
    void showApp(Node& slot, const APP_TYPE& app);
    void setLabel(const Node& slot, const std::string& text);
    void startWobbling();

    AppDeck deck_;
};

}  // namespace tansyfold
