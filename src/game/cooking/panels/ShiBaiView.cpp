/*
 * Offers three ways on after a failed step: pay for a skip, watch a video for it, or reload the
 * current scene. Payment and video both end in addTiaoGuo(), which runs the callback and closes
 * the panel.
 */
#include "game/cooking/panels/ShiBaiView.h"

#include "engine/nodes/Label.h"
#include "game/progress/purchase/GouMaiView.h"
#include "game/services/ads/RewardVideoManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UiLayer.h"
#include "game/ui/Showing.h"

namespace tansyfold {

void ShiBaiView::onRun() {
    addGrayLayer();
    loadUI("qx_csb/ui_shibai.csb");
    showInEnglish(ui("bg"), "ying/sbdi.png");
    showInEnglish(ui("tiaoguo"), "ying/sbbiaoguo.png");
    showInEnglish(ui("chongzhi"), "ying/sbcz.png");
    sound().playEffect("shibai.mp3");

    addButton(ui("tiaoguo"), [this] { buySkip(); });
    addButton(ui("chongzhi"), [this] { RewardVideoManager::getInstance().watchVideoFor(*this); });
    addButton(ui("close"), [] { ScreenManager::getInstance().changeScene(currentScene()); });
}

void ShiBaiView::addXinXi(int price) {
    // Kept for buySkip(), so the price has to be set before the skip button is used.
    jiaGe_ = price;
    ui<Label>("tiaoguo/num").setNumber(price);
}

void ShiBaiView::addTiaoGuo() {
    // The flag is set before the callback runs, so even a call made from within it cannot skip
    // twice.
    if (std::exchange(skipped_, true)) return;
    onSkip_();
    close();
}

bool ShiBaiView::onTouchBegan(const Touch& touch) {
    BaseView::onTouchBegan(touch);
    return true;
}

void ShiBaiView::buySkip() {
    // The handle is tested because this panel may be gone when the purchase reports back.
    UiLayer::getInstance().open<GouMaiView>().addJiaGe(jiaGe_, nullptr, [panel = Handle(*this)] {
        if (panel) panel->addTiaoGuo();
    });
}

}  // namespace tansyfold
