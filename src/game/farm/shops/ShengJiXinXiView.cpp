/*
 * Shows an upgrade's price and times, then takes the payment. addInfo() writes into the labels, so
 * it must be called after the scene is loaded. Touch down chooses a button, and release acts on it
 * and closes the panel, whether or not the upgrade was bought.
 */
#include "game/farm/shops/ShengJiXinXiView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/farm/TutorialGate.h"
#include "game/progress/coins/JinBiManager.h"
#include "game/progress/purchase/GouMaiBuGouView.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UiLayer.h"

namespace tansyfold {

void ShengJiXinXiView::onRun() {
    addGrayLayer();
    loadUI("qx_csb/ui_shengji_xinxi.csb");
    run(wait(0.5f) >> call([this] { addXinShou(); }));
}

void ShengJiXinXiView::addInfo(int price, int secondsNow, int secondsAfter, Node* target, Callback onPaid) {
    price_ = price;
    target_ = target;
    onPaid_ = std::move(onPaid);
    ui<Label>("shijian1").setNumber(secondsNow);
    ui<Label>("shijian2").setNumber(secondsAfter);
    ui<Label>("queding/num").setNumber(price);
    // The test reads price_, which is why that is set first. Exactly the price is enough: at 100,
    // a player with 99 coins gets the other picture and one with 100 does not.
    if (!isAffordable()) ui<Sprite>("queding").setPicture("QX/UI/qianwangtishi/jbanniuhui.png");
}

void ShengJiXinXiView::addXinShou() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.isAt(Lesson::kConfirmUpgrade)) tutorial.addStep(&ui("queding"));
}

bool ShengJiXinXiView::isAffordable() const {
    return JinBiManager::getInstance().getJinBi() >= price_;
}

bool ShengJiXinXiView::onTouchBegan(const Touch& touch) {
    Node& confirmButton = ui("queding");
    // Without this, a tutorial tap that misses the lesson would keep the button of an earlier
    // touch.
    setClickNode(nullptr);
    if (XinShouManager::getInstance().isFinished()) {
        setClickNode(firstHit({&ui("close"), &confirmButton}, touch.location));
    } else if (passesLesson(Lesson::kConfirmUpgrade, Lesson::kLeaveUpgradeMode, confirmButton,
                            touch.location)) {
        setClickNode(&confirmButton);
    }
    return true;
}

void ShengJiXinXiView::onTouchEnded(const Touch&) {
    if (!getClickNode()) return;
    sound().playClickToolDouDou();
    if (getClickNode()->name() == "queding") confirm();
    close();
}

void ShengJiXinXiView::confirm() {
    // The button still responds when the coins fall short, but then nothing is spent and onPaid_
    // does not run.
    if (!isAffordable()) {
        UiLayer::getInstance().open<GouMaiBuGouView>();
        return;
    }
    JinBiManager::getInstance().xiaoFeiJinBi(price_, target_ ? target_.get() : getClickNode());
    if (onPaid_) onPaid_();
}

}  // namespace tansyfold
