/*
 * Shows the menu book and turns its pages. Padlocks are put on all the pages once, at the start,
 * so a turn only changes which page is visible and plays a short-lived leaf over it, which gets
 * padlocks of its own. While a leaf is turning, ordinary touches choose no button. During the menu
 * lesson touches go to `onGuideTouch` instead, which first acknowledges the new dish and then
 * accepts only the close button.
 */
#include "game/restaurant/menu/CaiDanView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/food/CaiManager.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/state/LocalManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/restaurant/Dishes.h"
#include "game/shell/ReaderManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {
namespace {

constexpr const char* kTurningLeaf = "fanye_animate";

/// In the book and in its turning leaves, the only sprites with a tag are the dishes.
void lockDishes(const Node& pages) {
    for (const Node* page : pages.children()) {
        for (Node* node : page->children()) {
            Sprite* dish = node->as<Sprite>();
            if (!dish || dish->tag() == Node::kNoTag) continue;
            const int unlockLevel = CaiManager::getInstance().getCai(dishOf(*dish)).unlockLevel;
            // A dish opens at its very level: unlock level 3 is locked at level 2 and keeps its
            // normal picture at level 3.
            if (unlockLevel <= DengJiManager::getInstance().getDengJi()) continue;
            dish->setPicture(numberedPicture("QX/UI/caidan/caidan_shangsuo_", dish->tag()));
            // Each call adds another padlock, so a set of pages should pass through here only
            // once.
            dish->add<Sprite>("QX/UI/caidan/suo.png").setPosition(dish->size().centre());
        }
    }
}

}  // namespace

void CaiDanView::onRun() {
    loadPanel("qx_csb/ui_caidan.csb");
    addXinXi();
    addYe();
    addTapButton(ui("shangyiye"), [this] { addYeAction(false); });
    addTapButton(ui("xiayiye"), [this] { addYeAction(true); });
    addCloseButton();
    run(wait(0.5f) >> call([this] { addXinShou(); }));
}

void CaiDanView::addXinXi() {
    lockDishes(ui("ye"));
}

void CaiDanView::addYe() {
    showOnlyTag(ui("ye"), page_);
}

void CaiDanView::addYeAction(bool forward) {
    if (page_ == (forward ? kLastPage : kFirstPage)) return;
    // A leaf is numbered by the lower of the two pages it joins. Turning from 1 to 2 and back from
    // 2 to 1 both give leaf 1, so three pages need leaves 1 and 2 in each direction.
    const int leaf = forward ? page_++ : --page_;
    // The new page is already in place beneath the leaf when the leaf disappears.
    addYe();

    const std::string file = std::string("qx_csb/ui_caidan_") + (forward ? "zuofan" : "youfan") + "_anim_" +
                             std::to_string(leaf) + ".csb";
    Node& turn =
        ui().addChild(ReaderManager::getActionNodeFromStudio(file, kAsAuthored, ReaderManager::kOnce));
    // `onTouchBegan` looks for this name to tell whether a page is still turning.
    turn.setName(kTurningLeaf);
    lockDishes(turn);
    turn.run(wait(0.5f) >> removeSelf());
}

void CaiDanView::addXinShou() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (tutorial.getCaiDanXinShouIndex() == MenuLesson::kSeeNewDish) {
        tutorial.addStepCaiDan(ui("ye").childAt(0).find("cai", idOf(Dish::kCurryChicken)));
    } else if (tutorial.getCaiDanXinShouIndex() == MenuLesson::kCloseBook) {
        // Also reached when the book was touched as it grew, which put the ring where the button then was.
        tutorial.addStepCaiDan(&ui("close"));
    }
}

bool CaiDanView::onTouchBegan(const Touch& touch) {
    // Forgets the button of an earlier touch, so the branches below that choose none leave none
    // chosen.
    setClickNode(nullptr);
    if (XinShouManager::getInstance().isGuidingToMenuBook()) {
        onGuideTouch(touch);
    } else if (!ui().find(kTurningLeaf)) {
        SUIView::onTouchBegan(touch);
    }
    // The book claims the touch even when it does nothing with it.
    return true;
}

void CaiDanView::onGuideTouch(const Touch& touch) {
    XinShouManager& tutorial = XinShouManager::getInstance();
    const MenuLesson step = tutorial.getCaiDanXinShouIndex();
    // A touch anywhere will do here, since the step only shows the dish.
    if (step == MenuLesson::kSeeNewDish) {
        tutorial.setCaiDanXinShouIndex(MenuLesson::kCloseBook);
        addXinShou();
    } else if (step == MenuLesson::kCloseBook && getIsClickNode(ui("close"), touch.location)) {
        tutorial.removeQuan();
        tutorial.setCaiDanXinShouIndex(MenuLesson::kFinished);
        LocalManager::getInstance().writeLocal_XinShou2();
        // Chosen by hand, because the guided path does not go through `SUIView::onTouchBegan`.
        setClickNode(&ui("close"));
    }
}

}  // namespace tansyfold
