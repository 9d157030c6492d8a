#pragma once

#include "engine/widgets/Menu.h"
#include "game/shell/RootLayer.h"
#include "game/shell/ScreenManager.h"

namespace tansyfold {

/// A gear that unfolds into a column of settings, and a next button. Every scene leaves it hidden.
class ButtonLayer : public Node, public RootLayer<ButtonLayer> {
public:
    void changeScene();
    void setNextVisible(bool visible);
    /// The buttons slide aside while something is dragged.
    void onDropStartAction();
    void onDropEndAction();
    /// A window point.
    Vec2 homeButtonPosition() const { return btnMenu_->child("home").worldPosition(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { onSetOff(); }

protected:
    void init() override;

private:
    /// Unfold and fold the column.
    void onSetOn();
    void onSetOff();
    void leaveFor(CURRENTSCENE scene);
    void switchSound(bool on);
    void showSoundButton();
    void slideAside(float distance);
    /// From one button of the column to the next.
    Vec2 step() const;
    Vec2 moreGamesPlace(int row) const;

    Handle<Menu> btnMenu_;
    Handle<Menu> nextMenu_;
    Handle<Node> moreGamesBtn_;
    Vec2 menuPosition_;
};

}  // namespace tansyfold
