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
    Vec2 homeButtonPosition() const { return homeBtn_->worldPosition(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { onSetOff(); }

protected:
    void init() override;

private:
    /// Unfold and fold the column.
    void onSetOn();
    void onSetOff();
    void onHome() { leaveFor(CURRENTSCENE::kHome); }
    void onMap() { leaveFor(CURRENTSCENE::kEmpty); }
    void onMusicOn() { switchSound(true); }
    void onMusicOff() { switchSound(false); }
    void onSave();
    void onCommon();
    void onNext();
    void onLast();

    void addColumn();
    void addNextButtons();
    void leaveFor(CURRENTSCENE scene);
    void switchSound(bool on);
    void showSoundButton();
    void slideAside(float distance);
    /// From one button of the column to the next.
    Vec2 step() const;
    Vec2 moreGamesPlace(int row) const;

    Handle<Node> setOnBtn_;
    Handle<Node> setOffBtn_;
    Handle<Node> homeBtn_;
    Handle<Node> musicOnBtn_;
    Handle<Node> musicOffBtn_;
    Handle<Node> nextBtn_;
    Handle<Node> lastBtn_;
    Handle<Node> saveBtn_;
    Handle<Node> commonBtn_;
    Handle<Node> mapBtn_;
    Handle<Menu> btnMenu_;
    Handle<Menu> nextMenu_;
    Handle<Node> moreGamesBtn_;
    Vec2 menuPosition_;
};

}  // namespace tansyfold
