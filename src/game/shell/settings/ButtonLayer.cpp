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
    return (button.size().centre() + Vec2{kMargin, kMargin}) * buttonScale();
}

/// One face of the gear turns and gives way to the other.
void swapGear(Node& leaving, Node& coming) {
    leaving.run(rotateTo(60, kSeconds / 2) >> rotateTo(0, kSeconds / 2) >> hide());
    coming.run(wait(kSeconds) >> show());
}

void roll(Node& button, Vec2 target, float angle, Ease ease, bool thenHide = false) {
    button.stopActions();
    const Action way =
        together(moveTo(target, kSeconds, ease), rotateTo(angle, kSeconds)) >> rotateTo(0, 0.1f);
    button.run(thenHide ? way >> hide() : way);
}

}  // namespace

void ButtonLayer::init() {
    const Size window = stage().windowSize();
    setTouchEnabled(true);

    Menu& column = add<Menu>();
    btnMenu_ = column;
    addButton(column, "home", [this] { leaveFor(CURRENTSCENE::kHome); });
    addButton(column, "music_on", [this] { switchSound(false); });
    addButton(column, "music_off", [this] { switchSound(true); });
    addButton(column, "save", [this] {
        UiLayer::getInstance().add<PrintScreenView>();
        click();
        squash(btnMenu_->child("save"));
    }).setVisible(false);
    addButton(column, "common", [this] {
        SDKManager::getInstance().showCommon();
        click();
        squash(btnMenu_->child("common"));
    });
    addButton(column, "map", [this] { leaveFor(CURRENTSCENE::kEmpty); });
    const Node& gear = addButton(column, "set_on", [this] { onSetOn(); });
    addButton(column, "set_off", [this] {
        click();
        onSetOff();
    });
    menuPosition_ = {cornerInset(gear).x, window.height - cornerInset(gear).y};
    column.setPosition(menuPosition_);

    nextMenu_ = add<Menu>();
    Node& next = addButton(*nextMenu_, "next", [] {
        click();
        ScreenManager::getInstance().changeScene(CURRENTSCENE::kEmpty);
    });
    next.setPosition(window.at({1, 1}) - cornerInset(next));
    next.run(forever(scaleTo(0.8f * buttonScale(), 1.5f) >> scaleTo(1.2f * buttonScale(), 1.5f)));
    Node& last = addButton(*nextMenu_, "next", click);
    last.setName("last");
    last.setPosition(next.position());
    last.setScaleX(-buttonScale());
    last.setVisible(false);

    moreGamesBtn_ = add<MoreGamesBtnView>();

    onSetOff();
    showSoundButton();
    setVisible(false);
}

void ButtonLayer::changeScene() {
    nextMenu_->child("last").setVisible(false);
    onSetOff();
    setVisible(false);
}

void ButtonLayer::setNextVisible(bool visible) {
    Node& next = nextMenu_->child("next");
    if (visible && !next.visible()) ParManager::addChuXianParticle(next);
    next.setVisible(visible);
}

bool ButtonLayer::onTouchBegan(const Touch&) {
    return visible() && btnMenu_->child("set_off").visible();
}

Vec2 ButtonLayer::step() const {
    return (btnMenu_->child("set_on").size().at({1, 1}) + Vec2{kMargin, kMargin}) * buttonScale();
}

Vec2 ButtonLayer::moreGamesPlace(int row) const {
    if (btnMenu_->child("map").visible()) ++row;
    return menuPosition_ - Vec2{0, static_cast<float>(row) * step().y + 20};
}

void ButtonLayer::onSetOn() {
    click();
    const Node& column = *btnMenu_;
    swapGear(column.child("set_on"), column.child("set_off"));
    column.child("home").setVisible(true);
    column.child("common").setVisible(true);
    showSoundButton();

    roll(column.child("home"), {step().x, 0}, 60, Ease::kBackOut);
    for (const auto& [name, row] :
         {std::pair{"music_on", 1.f}, {"music_off", 1.f}, {"common", 2.f}, {"map", 3.f}}) {
        roll(column.child(name), {0, -row * step().y}, -60, Ease::kBackOut);
    }
    roll(*moreGamesBtn_, moreGamesPlace(3), -60, Ease::kBackOut);
}

void ButtonLayer::onSetOff() {
    const Node& column = *btnMenu_;
    swapGear(column.child("set_off"), column.child("set_on"));
    roll(column.child("home"), {}, 60, Ease::kBackIn, true);
    for (const char* name : {"music_on", "music_off", "save", "common"})
        roll(column.child(name), {}, -60, Ease::kBackIn, true);
    roll(column.child("map"), {0, -step().y}, -60, Ease::kBackIn);
    roll(*moreGamesBtn_, moreGamesPlace(1), -60, Ease::kBackIn);
}

void ButtonLayer::leaveFor(CURRENTSCENE scene) {
    onSetOff();
    click();
    ScreenManager::getInstance().changeScene(scene);
}

void ButtonLayer::switchSound(bool on) {
    click();
    on ? sound().playSound() : sound().stopSound();
    showSoundButton();
    squash(btnMenu_->child(on ? "music_on" : "music_off"));
}

void ButtonLayer::showSoundButton() {
    const bool on = sound().getSoundFlag();
    btnMenu_->child("music_on").setVisible(on);
    btnMenu_->child("music_off").setVisible(!on);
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
    moreGamesBtn_->run(moveToX(menuPosition_.x - distance, kSeconds));
}

}  // namespace tansyfold
