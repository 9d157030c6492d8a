/*
 * Runs a settings column that unfolds from a gear in the top left corner, and a pulsing next
 * button in the top right. Unfolding and folding are timed moves that also show and hide nodes, so
 * a node's visibility doubles as the layer's state. The column's buttons have places relative to
 * the gear, while the more-games button belongs to the layer itself and needs places in its
 * coordinates. init() builds the buttons before the first fold, since folding moves them.
 */
#include "game/shell/settings/ButtonLayer.h"

#include "engine/actions/Actions.h"
#include "game/services/SDKManager.h"
#include "game/services/promotion/MoreGamesView.h"
#include "game/services/screenshot/PrintScreenView.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UiLayer.h"
#include "game/ui/EffectManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

constexpr float kMargin = 10;
constexpr float kSeconds = 0.3f;

float buttonScale() {
    return 0.8f * ScreenManager::getScreenSmallScale();
}

void click() {
    sound().playClickTool();
}

void squash(Node& button) {
    EffectManager::playToFlatToInit(button, buttonScale());
}

Node& addButton(Menu& menu, const std::string& name, std::function<void()> onPress) {
    Node& button =
        menu.addItem("mainbtn_" + name + ".png", [onPress = std::move(onPress)](Sprite&) { onPress(); });
    button.setName(name);
    button.setScale(buttonScale());
    return button;
}

/// From a corner of the window to the centre of a button that sits in it.
Vec2 cornerInset(const Node& button) {
    // At a scale of 0.8, a button 100 wide has its centre (50 + 10) * 0.8 = 48 from the edge.
    return (button.size().centre() + Vec2{kMargin, kMargin}) * buttonScale();
}

/// One face of the gear turns and gives way to the other.
void swapGear(Node& leaving, Node& coming) {
    leaving.run(rotateTo(60, kSeconds / 2) >> rotateTo(0, kSeconds / 2) >> hide());
    coming.run(wait(kSeconds) >> show());
}

void roll(Node& button, Vec2 target, float angle, Ease ease, bool thenHide = false) {
    // An opposite roll may still be under way. Without the stop, a hide() left over from folding
    // could hide a button that has just unfolded.
    button.stopActions();
    const Action way =
        together(moveTo(target, kSeconds, ease), rotateTo(angle, kSeconds)) >> rotateTo(0, 0.1f);
    button.run(thenHide ? way >> hide() : way);
}

}  // namespace

void ButtonLayer::init() {
    setTouchEnabled(true);
    addColumn();
    addNextButtons();
    moreGamesBtn_ = add<MoreGamesBtnView>();
    onSetOff();
    showSoundButton();
    setVisible(false);
}

void ButtonLayer::addColumn() {
    Menu& column = add<Menu>();
    btnMenu_ = column;
    homeBtn_ = addButton(column, "home", [this] { onHome(); });
    // The face shows the state, not the action: music_on is seen while sound is on, and pressing
    // it turns sound off.
    musicOnBtn_ = addButton(column, "music_on", [this] { onMusicOff(); });
    musicOffBtn_ = addButton(column, "music_off", [this] { onMusicOn(); });
    saveBtn_ = addButton(column, "save", [this] { onSave(); });
    commonBtn_ = addButton(column, "common", [this] { onCommon(); });
    mapBtn_ = addButton(column, "map", [this] { onMap(); });
    setOnBtn_ = addButton(column, "set_on", [this] { onSetOn(); });
    setOffBtn_ = addButton(column, "set_off", [this] {
        click();
        onSetOff();
    });
    saveBtn_->setVisible(false);

    const Vec2 inset = cornerInset(*setOnBtn_);
    // The menu's origin is the gear's centre, so a place of {0, -88} in the column lies 88 below
    // the gear.
    menuPosition_ = {inset.x, stage().windowSize().height - inset.y};
    column.setPosition(menuPosition_);
}

void ButtonLayer::addNextButtons() {
    nextMenu_ = add<Menu>();
    nextBtn_ = addButton(*nextMenu_, "next", [this] { onNext(); });
    nextBtn_->setPosition(stage().windowSize().at({1, 1}) - cornerInset(*nextBtn_));
    nextBtn_->run(forever(scaleTo(0.8f * buttonScale(), 1.5f) >> scaleTo(1.2f * buttonScale(), 1.5f)));

    lastBtn_ = addButton(*nextMenu_, "next", [this] { onLast(); });
    lastBtn_->setName("last");
    lastBtn_->setPosition(nextBtn_->position());
    lastBtn_->setScaleX(-buttonScale());
    lastBtn_->setVisible(false);
}

void ButtonLayer::changeScene() {
    lastBtn_->setVisible(false);
    onSetOff();
    setVisible(false);
}

void ButtonLayer::setNextVisible(bool visible) {
    if (visible && !nextBtn_->visible()) ParManager::addChuXianParticle(*nextBtn_);
    nextBtn_->setVisible(visible);
}

bool ButtonLayer::onTouchBegan(const Touch&) {
    // The closing gear stands for the open column. The touch is taken then, and when it ends the
    // column folds.
    return visible() && setOffBtn_->visible();
}

Vec2 ButtonLayer::step() const {
    return (setOnBtn_->size().at({1, 1}) + Vec2{kMargin, kMargin}) * buttonScale();
}

Vec2 ButtonLayer::moreGamesPlace(int row) const {
    if (mapBtn_->visible()) ++row;
    // With the gear at y 592, a step of 88 and the map button visible, row 3 becomes 4 and the
    // place is 592 - (4 * 88 + 20) = 220.
    return menuPosition_ - Vec2{0, static_cast<float>(row) * step().y + 20};
}

void ButtonLayer::onSetOn() {
    click();
    swapGear(*setOnBtn_, *setOffBtn_);
    homeBtn_->setVisible(true);
    commonBtn_->setVisible(true);
    // Folding hides both sound buttons, so the one that fits the current state is brought back.
    // Both roll to row 1, as only one of them is seen.
    showSoundButton();

    roll(*homeBtn_, {step().x, 0}, 60, Ease::kBackOut);
    for (const auto& [button, row] :
         {std::pair{musicOnBtn_, 1.f}, {musicOffBtn_, 1.f}, {commonBtn_, 2.f}, {mapBtn_, 3.f}}) {
        roll(*button, {0, -row * step().y}, -60, Ease::kBackOut);
    }
    roll(*moreGamesBtn_, moreGamesPlace(3), -60, Ease::kBackOut);
}

void ButtonLayer::onSetOff() {
    swapGear(*setOffBtn_, *setOnBtn_);
    roll(*homeBtn_, {}, 60, Ease::kBackIn, true);
    for (const auto& button : {musicOnBtn_, musicOffBtn_, saveBtn_, commonBtn_})
        roll(*button, {}, -60, Ease::kBackIn, true);
    // Folding does not hide the map and more-games buttons. With the map visible they rest at rows
    // 1 and 2; without it more games takes row 1.
    roll(*mapBtn_, {0, -step().y}, -60, Ease::kBackIn);
    roll(*moreGamesBtn_, moreGamesPlace(1), -60, Ease::kBackIn);
}

void ButtonLayer::onSave() {
    UiLayer::getInstance().add<PrintScreenView>();
    click();
    squash(*saveBtn_);
}

void ButtonLayer::onCommon() {
    SDKManager::getInstance().showCommon();
    click();
    squash(*commonBtn_);
}

void ButtonLayer::onNext() {
    click();
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kEmpty);
}

void ButtonLayer::onLast() {
    click();
}

void ButtonLayer::leaveFor(CURRENTSCENE scene) {
    onSetOff();
    click();
    ScreenManager::getInstance().changeScene(scene);
}

void ButtonLayer::switchSound(bool on) {
    click();
    on ? sound().playSound() : sound().stopSound();
    // Comes after the switch, as it reads the sound flag, and before the squash, which then plays
    // on the face now shown.
    showSoundButton();
    squash(on ? *musicOnBtn_ : *musicOffBtn_);
}

void ButtonLayer::showSoundButton() {
    const bool on = sound().getSoundFlag();
    musicOnBtn_->setVisible(on);
    musicOffBtn_->setVisible(!on);
}

void ButtonLayer::onDropStartAction() {
    slideAside(400 * buttonScale());
}

void ButtonLayer::onDropEndAction() {
    slideAside(0);
}

void ButtonLayer::slideAside(float distance) {
    for (Node* each : children()) each->stopActions();
    btnMenu_->run(moveTo(menuPosition_ - Vec2{distance, 0}, kSeconds));
    nextMenu_->run(moveTo({distance, 0}, kSeconds));
    // Only x moves, since the height of this button depends on whether the column is folded.
    moreGamesBtn_->run(moveToX(menuPosition_.x - distance, kSeconds));
}

}  // namespace tansyfold
