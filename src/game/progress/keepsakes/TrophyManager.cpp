/*
 * Keeps the trophies won and their places, and saves after a change. A win is also remembered in
 * newOpenTrophy_ until it is presented: getIsNewOpenTrophy opens a TrophyOpenView, which reads the
 * id and resets it to 0.
 */
#include "game/progress/keepsakes/TrophyManager.h"

#include "game/progress/keepsakes/TrophyOpenView.h"
#include "game/progress/state/LocalManager.h"
#include "game/shell/UiLayer.h"

namespace tansyfold {

TrophyManager::TrophyManager() {
    for (int id = 1; id <= kTrophyCount; ++id) trophyList.push_back({.id = id});
}

TROPHY_TYPE TrophyManager::getTrophy(int id) const {
    const TROPHY_TYPE* trophy = findRecord(trophyList, id);
    return trophy ? *trophy : TROPHY_TYPE{};
}

void TrophyManager::openTrophy(int id) {
    TROPHY_TYPE* trophy = findRecord(trophyList, id);
    // A repeated win stops here, so it is neither saved nor presented a second time.
    if (!trophy || trophy->open) return;
    trophy->open = true;
    newOpenTrophy_ = id;
    LocalManager::getInstance().writeLocal_Trophy();
}

void TrophyManager::changeTrophyPosition(int id, int x, int y) {
    TROPHY_TYPE* trophy = findRecord(trophyList, id);
    if (!trophy) return;
    trophy->x = x;
    trophy->y = y;
    LocalManager::getInstance().writeLocal_Trophy();
}

bool TrophyManager::getIsNewOpenTrophy() {
    // Ids start at 1, so 0 means that nothing waits to be shown.
    if (newOpenTrophy_ < 1) return false;
    UiLayer::getInstance().add<TrophyOpenView>();
    return true;
}

}  // namespace tansyfold
