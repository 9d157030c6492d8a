/*
 * Draws the state that DailyManager holds and claims nothing itself. Nodes are matched to rewards
 * by tag, and the newest claimed reward gets the "today" look and an animated stamp.
 */
#include "game/progress/keepsakes/DailyView.h"

#include "engine/actions/Actions.h"
#include "game/progress/keepsakes/DailyManager.h"
#include "game/progress/state/Records.h"

namespace tansyfold {

void DailyView::onRun() {
    addGrayLayer();
    loadUI("daily/daily.csb");
    initFlag();
    addButton(ui("daily/close"), [this] { remove(); });
}

void DailyView::initFlag() {
    const std::vector<DAILY_TYPE>& rewards = DailyManager::getInstance().dailyList;
    int today = 0;
    for (const DAILY_TYPE& reward : rewards) {
        // The last claimed entry in the list wins: with 1 to 3 claimed, this ends as 3. With none
        // claimed it stays 0.
        if (reward.open) today = reward.id;
    }

    for (Node* day : ui("daily").children("daily")) {
        day->child("day").setVisible(day->tag() != today);
        day->child("today").setVisible(day->tag() == today);
    }
    for (Node* stamp : ui("daily").children("flag")) {
        const DAILY_TYPE* reward = findRecord(rewards, stamp->tag());
        stamp->setVisible(reward && reward->open);
        // Older stamps are simply shown; only the newest fades and grows in, from zero scale and
        // opacity.
        if (stamp->tag() != today) continue;
        stamp->setScale(0);
        stamp->setOpacity(0);
        stamp->run(wait(0.5f) >> together(scaleTo(1, 0.3f), fadeIn(0.3f)));
    }
}

bool DailyView::onTouchBegan(const Touch& touch) {
    // The base still handles the touch, but its answer is dropped: the view claims the touch
    // either way.
    BaseView::onTouchBegan(touch);
    return true;
}

}  // namespace tansyfold
