#pragma once

#include <string_view>

#include "game/ui/BaseView.h"

namespace tansyfold {

struct HudButton;

/// The HUD: the chef's level, the coins and the piggy bank, the buttons that lead everywhere, and their
/// badges.
class ZhuUiView : public BaseView {
public:
    static constexpr auto kName = "zhuui_view";
    static constexpr float kNextButtonScale = 0.73f;

    /// The HUD of the running game.
    static ZhuUiView& get();

    /// A button by its name, or anything else by its path within its part, such as "xinxi/jinbi".
    Node& part(std::string_view path) const;

    /// Shows the parts and buttons of the current scene.
    void changeScene();
    void changeLanguage();
    /// Shows or hides the button that leads to a recipe's next screen.
    void addNextVisible(bool show);
    /// The HUD has no button for selling, so there is nothing to show.
    void addChuShouVisible(bool /*show*/) {}
    /// In upgrade mode the columns make way, and the upgrade button gives its place to the one that leaves.
    void showUpgradeMode(bool on);
    /// Rings the button that the tutorial waits for in the restaurant.
    void addXinShou();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;

private:
    void addTanHaoInit();
    /// The refresh: level and coins, piggy bank, badges.
    void changeXinXi();
    void changeCunQianGuan();
    void addTanHao();

    Handle<Node> uiShang_;
    Handle<Node> uiZuo_;
    Handle<Node> uiYou_;
    Handle<Node> uiYou1_;
    Handle<Node> uiYouShang_;
    const HudButton* pressed_ = nullptr;
};

}  // namespace tansyfold
