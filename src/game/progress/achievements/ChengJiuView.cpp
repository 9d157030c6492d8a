/*
 * Fills a scrolling list with one row per achievement and handles its touches and the tutorial's
 * last steps. The click node, chosen when a touch begins, decides what the later touch events do:
 * the view itself means scrolling, the close button means closing, and null means the touch is
 * ignored. Leaving the panel clears the marks for newly finished achievements.
 */
#include "game/progress/achievements/ChengJiuView.h"

#include "engine/actions/Actions.h"
#include "game/progress/achievements/ChengJiuIconView.h"
#include "game/progress/achievements/ChengJiuManager.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/shell/SoundManager.h"
#include "game/ui/EffectManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {

void ChengJiuView::onRun() {
    addGrayLayer();
    loadUI("qx_csb/ui_chengjiu.csb");
    showInEnglish(ui("bg"), "ying/chengjiu/dikuang.png");
    addRows();
    playEndSlideStart();
    run(wait(1.5f) >> call([this] { addXinShou(); }));
}

void ChengJiuView::addRows() {
    const ChengJiuManager& achievements = ChengJiuManager::getInstance();
    std::vector<std::unique_ptr<ListIconView>> rows;
    for (const CHENGJIU_TYPE& achievement : achievements.chengJiuList) {
        auto row = makeNode<ChengJiuIconView>();
        row->setIconNum(idOf(achievement.id));
        row->setListView(this);
        row->addIcon();
        // New rows go to the front one by one, so several of them end up in reverse order, while
        // the rest keep the manager's order.
        rows.insert(achievements.isChengJiuNew(achievement.id) ? rows.begin() : rows.end(), std::move(row));
    }
    addIconView(std::move(rows), LIST_DIRECTION::kVertical);
}

void ChengJiuView::addXinShou() {
    XinShouManager& tutorial = XinShouManager::getInstance();
    // The tutorial may be at another step or over by the time the delay ends, and then nothing is
    // shown.
    if (!tutorial.isAt(Lesson::kAchievementPanelOpening)) return;
    tutorial.setXinShouIndex(Lesson::kCloseAchievements);
    tutorial.addStep(&ui("close"));
}

bool ChengJiuView::onTouchBegan(const Touch& touch) {
    setClickNode(nullptr);
    XinShouManager& tutorial = XinShouManager::getInstance();
    const bool onClose = getIsClickNode(ui("close"), touch.location);
    // The lesson is moved on before the check below, so the touch that ends the tutorial can also
    // press the button.
    if (onClose && tutorial.isAt(Lesson::kCloseAchievements)) {
        tutorial.removeQuan();
        tutorial.setXinShouIndex(Lesson::kFinished);
    }
    // The click node is still null here, so during the tutorial the list neither scrolls nor
    // closes.
    if (!tutorial.isFinished()) return true;

    if (onClose) {
        setClickNode(&ui("close"));
    } else if (ListView::onTouchBegan(touch)) {
        setClickNode(this);
    }
    return true;
}

void ChengJiuView::onTouchMoved(const Touch& touch) {
    if (getClickNode() == this) ListView::onTouchMoved(touch);
}

void ChengJiuView::onTouchEnded(const Touch& touch) {
    if (getClickNode() == this) return ListView::onTouchEnded(touch);
    if (!getClickNode()) return;
    sound().playClickToolDouDou();
    EffectManager::playToFlatToInit(ui("close"), 0.8f);
    close();
}

void ChengJiuView::onExit() {
    // The rows read these marks while being built, so they are cleared on the way out and not on
    // opening.
    ChengJiuManager::getInstance().clearChengJiuNew();
    ListView::onExit();
}

}  // namespace tansyfold
