/*
 * Shows one decoration group at a time and lets its styles be bought or put to use. Tags from the
 * layout drive it: a tab's tag is the group and a slot's tag is the style, and together they give
 * the item's id. Tapping a locked style opens the purchase panel, whose callback unlocks it;
 * tapping an owned one applies it to the restaurant.
 */
#include "game/progress/decorations/ZhuangXiuView.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/decorations/ZhuangXiuManager.h"
#include "game/progress/purchase/GouMaiView.h"
#include "game/progress/state/DataManager.h"
#include "game/progress/state/Deed.h"
#include "game/progress/state/LocalManager.h"
#include "game/restaurant/dining/CanTingView.h"
#include "game/shell/MainLayer.h"
#include "game/shell/UiLayer.h"
#include "game/ui/Showing.h"

namespace tansyfold {
namespace {

/// A slot's tag is the number of the style that it shows.
ZHUANGXIU_PRO itemOf(CangTing group, const Node& slot) {
    // The slots are reused by all groups, so the same slot stands for a different item after each
    // change of tab.
    return ZhuangXiuManager::getInstance().getZhuangXiu(ZhuangXiuManager::itemId(group, slot.tag()));
}

}  // namespace

void ZhuangXiuView::onRun() {
    loadPanel("qx_csb/ui_zhuangxiu.csb");
    addCloseButton();
    for (Node* tab : ui("tool").children()) {
        // The cast is unchecked, so the tabs' tags in the layout have to match the values of
        // CangTing.
        addTapButton(*tab, [this, tab] { addIcon(static_cast<CangTing>(tab->tag())); });
    }
    for (Node* slot : ui("icon").children())
        addTapButton(slot->child("icon"), [this, slot] { tapStyle(*slot); });
    addIcon(CangTing::kMen);
}

void ZhuangXiuView::addIcon(CangTing group) {
    group_ = group;
    addXuanZhong(1);
    showOnlyTag(ui("zhong"), idOf(group));
    // The picture's name is built from group and style: the wall's second style is
    // xuanxiang_3_2.png.
    const std::string pictures = "QX/UI/zhuangxiu/xuanxiang_" + std::to_string(idOf(group)) + "_";
    for (Node* slot : ui("icon").children()) {
        const ZHUANGXIU_PRO item = itemOf(group, *slot);
        slot->child<Sprite>("icon").setPicture(pictures + std::to_string(slot->tag()) + ".png");
        slot->child("suo").setVisible(!item.open);
        slot->child("jiage").setVisible(!item.open);
        slot->child<Label>("jiage/num").setNumber(item.price);
    }
}

void ZhuangXiuView::addXuanZhong(int style) {
    showOnlyTag(ui("xuanzhong"), style);
}

void ZhuangXiuView::tapStyle(Node& slot) {
    const ZHUANGXIU_PRO item = itemOf(group_, slot);
    if (item.open) {
        addXuanZhong(slot.tag());
        return addZhuangXiu(slot.tag());
    }
    // The purchase may outlive this panel, so the callback holds a handle and copies the id. The
    // item is unlocked even if the panel is gone. It is marked as bought before the redraw, which
    // reads that flag, and the redraw uses the group on show at that moment.
    const auto onPaid = [panel = Handle<ZhuangXiuView>(this), id = item.id] {
        ZhuangXiuManager::getInstance().changeZhuangXiuOpen(id);
        if (panel) panel->addIcon(panel->group_);
        countDeed(Deed::kDecorationBought);
    };
    UiLayer::getInstance().open<GouMaiView>().addJiaGe(item.price, &slot.child("icon"), onPaid);
}

void ZhuangXiuView::addZhuangXiu(int style) {
    // The choice is stored first because the restaurant is told just the group, not the style.
    // Outside the restaurant scene the choice is still saved.
    DataManager::getInstance().setCangTing(group_, style);
    if (auto* restaurant = MainLayer::sceneView<CanTingView>()) restaurant->addZhuangXiu(group_, true);
    LocalManager::getInstance().writeLocal_ZhuangXiu();
}

}  // namespace tansyfold
