#include "game/cooking/panels/ShiBaiView.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {

void ShiBaiView::onRun() {
    addGrayLayer();
    loadUI("qx_csb/ui_shibai.csb");
    // JOIN(LanguageManager): only when not Chinese
    ui<Sprite>("tiaoguo").setPicture("ying/sbbiaoguo.png");
    ui<Sprite>("chongzhi").setPicture("ying/sbcz.png");
    sound().playEffect("shibai.mp3");

    addButton(ui("tiaoguo"), [this] { buySkip(); });
    // JOIN(RewardVideoManager): cooking does this one
    addButton(ui("close"), [] { ScreenManager::getInstance().changeScene(currentScene()); });
}

void ShiBaiView::addXinXi(int price) {
    jiaGe_ = price;
    ui<Label>("tiaoguo/num").setNumber(price);
}

void ShiBaiView::addTiaoGuo() {
    if (std::exchange(skipped_, true)) return;
    onSkip_();
    close();
}

bool ShiBaiView::onTouchBegan(const Touch& touch) {
    BaseView::onTouchBegan(touch);
    return true;
}

void ShiBaiView::buySkip() {
    // JOIN(GouMaiView): cooking does this one
}

}  // namespace tansyfold
