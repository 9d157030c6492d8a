/*
 * Shows a scene of tagged goods, hides those above the player's level, and turns a tap into a
 * purchase. Touch down only remembers the target. Release closes the stall or opens the payment
 * panel, whose callback delivers the goods and then closes the stall.
 */
#include "game/farm/shops/PickerView.h"

#include "engine/nodes/Label.h"
#include "game/progress/food/CaiLiaoManager.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/purchase/GouMaiView.h"
#include "game/shell/UiLayer.h"

namespace tansyfold {

void PickerView::onRun() {
    addGrayLayer();
    loadUI(sceneFile_);
    addXinXi();
}

bool PickerView::isUnlocked(const Node& item) const {
    const CAILIAO_PRO yield = CaiLiaoManager::getInstance().getCaiLiao(yieldOf(item.tag()));
    // The level comes from the ingredient the item yields, so a seed or animal unlocks together
    // with its ingredient.
    return DengJiManager::getInstance().getDengJi() >= yield.unlockLevel;
}

void PickerView::addXinXi() {
    // A scene may lack the sucai group, so that one is looked up with find() and skipped when
    // null.
    for (const Node* group : {&ui(goods_), &ui("jiage"), ui().find("sucai")}) {
        if (!group) continue;
        for (Node* item : group->children()) item->setVisible(isUnlocked(*item));
    }
    for (Node* lock : ui("suo").children()) lock->setVisible(!isUnlocked(*lock));
    for (Node* tag : ui("jiage").children()) tag->childAt<Label>(0).setNumber(priceOf(tag->tag()));
}

bool PickerView::onTouchBegan(const Touch& touch) {
    Node& closeButton = ui("close");
    const bool closing = getIsClickNode(closeButton, touch.location);
    setClickNode(closing ? &closeButton : firstHit(ui(goods_).children(), touch.location));
    return true;
}

void PickerView::onTouchEnded(const Touch&) {
    const Node* target = getClickNode();
    if (!target) return;
    if (target->name() == "close") return close();

    const int kind = target->tag();
    UiLayer::getInstance().open<GouMaiView>().addJiaGe(priceOf(kind), ground_.get(),
                                                       [stall = Handle(*this), kind] {
                                                           // The stall may be gone by the time this runs, so
                                                           // the handle is checked before use.
                                                           if (!stall) return;
                                                           stall->deliver(kind);
                                                           stall->close();
                                                       });
}

}  // namespace tansyfold
