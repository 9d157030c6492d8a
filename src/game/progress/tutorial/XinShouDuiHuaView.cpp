/*
 * Slides the chef in, pops up the bubble and waits for a tap on it, which sends the whole layout
 * off to the right. The view removes itself only when that slide has ended.
 */
#include "game/progress/tutorial/XinShouDuiHuaView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/shell/language/LanguageManager.h"
#include "game/ui/EffectManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {

void XinShouDuiHuaView::onRun() {
    addGrayLayer();
    loadUI("tutorial/xinshou_duihua.csb", {.align = ALIGNTYPE::kBottom});
    addAction();
    showInEnglish(ui("duihua/duihua"), "tutorial/ying/wz.png");
    addButton(ui("duihua"), [this] { leave(); });
}

void XinShouDuiHuaView::addAction() {
    Node& chef = ui("ren");
    chef.setX(-500);
    chef.run(moveTo({0, 0}, 1, Ease::kBackOut));
    EffectManager::addZhaYan(chef.child("yanpi"));

    Node& bubble = ui("duihua");
    // The pause and the growth together take one second, so the bubble reaches full size just as
    // the chef comes to rest.
    bubble.setScale(0);
    bubble.run(wait(0.5f) >> scaleTo(1, 0.5f, Ease::kBackOut));
    bubble.child("xiayibu").run(forever(scaleTo(0.9f, 1) >> scaleTo(1.1f, 1)));
}

void XinShouDuiHuaView::addDuiHua(const std::string& key) {
    ui("duihua/duihua").setVisible(key.empty());
    ui("duihua/info").setVisible(!key.empty());
    ui<Label>("duihua/info").setText(LanguageManager::getInstance().getInfo(key));
}

// The base class's answer is dropped, so the view reports each touch as taken.
bool XinShouDuiHuaView::onTouchBegan(const Touch& touch) {
    BaseView::onTouchBegan(touch);
    return true;
}

void XinShouDuiHuaView::leave() {
    clearEvent(true);
    const Action slideOut = moveTo({stage().windowSize().width, 0}, 0.5f, Ease::kBackIn);
    const auto finish = [this] {
        // With a null target this only clears the ring and the hand.
        XinShouManager::getInstance().addStep(nullptr);
        remove();
    };
    ui().run(slideOut >> call(finish));
}

}  // namespace tansyfold
