/*
 * Turns served customers into levels. addLiaoLi counts a customer and, when the level's quota is
 * met, raises the level, grants what leaving the old one brings, and saves. addShengJi raises the
 * pending flag and schedules the effects: a burst on the level number after half a second, and the
 * new menu and panel two seconds later. The flag stays up until the panel's button clears it.
 */
#include "game/progress/level/DengJiManager.h"

#include "engine/actions/Actions.h"
#include "game/farm/MuChangManager.h"
#include "game/progress/customers/GuKeManager.h"
#include "game/progress/food/CaiManager.h"
#include "game/progress/level/ShengJiView.h"
#include "game/progress/level/TongGuanView.h"
#include "game/progress/state/Deed.h"
#include "game/progress/state/LocalManager.h"
#include "game/progress/state/Records.h"
#include "game/restaurant/dining/CanTingView.h"
#include "game/shell/MainLayer.h"
#include "game/shell/UiLayer.h"
#include "game/shell/hud/ZhuUiView.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

/// What it takes to leave a level, and what that brings.
struct Level {
    int id;
    int customers;
    int achievementPoints = 0;
    bool opensPond = false;
};

// There is no row for level 6, so lookups there find nothing, which is what makes it the top
// level.
constexpr Level kLevels[] = {
    {.id = 0, .customers = 5, .achievementPoints = 1},
    {.id = 1, .customers = 10, .opensPond = true},
    {.id = 2, .customers = 30, .achievementPoints = 3},
    {.id = 3, .customers = 60},
    {.id = 4, .customers = 80},
    {.id = 5, .customers = 100, .achievementPoints = 6},
};

void burstOnLevelNumber() {
    ParManager::addWanChengXiaoParticle(ZhuUiView::get().part("xinxi/dengji/num"), true);
}

void presentNewLevel() {
    GuKeManager::getInstance().clearGuKe();
    // The menu is drawn from what the level allows, so this has to run after the level was raised.
    CaiManager::getInstance().initCaiOpen();
    CaiManager::getInstance().setIsHuanCai(true);
    // The player may be in another scene by now, in which case there is no restaurant to pause.
    if (auto* restaurant = MainLayer::sceneView<CanTingView>()) restaurant->addPause();

    if (DengJiManager::getInstance().getDengJi() < DengJiManager::kTopLevel) {
        UiLayer::getInstance().open<ShengJiView>();
    } else {
        UiLayer::getInstance().open<TongGuanView>();
    }
}

}  // namespace

float DengJiManager::getShengJiJinDu() const {
    const Level* level = findRecord(kLevels, dengJi_);
    // The top level has no quota and reads as full.
    return level ? percentOf(liaoLiShu_, level->customers) : 100;
}

void DengJiManager::addLiaoLi() {
    // At the top level the count is no longer reset, so it stops at its limit instead of
    // overflowing.
    liaoLiShu_ = saturatingAdd(liaoLiShu_, 1);
    const Level* level = findRecord(kLevels, dengJi_);
    if (level && liaoLiShu_ >= level->customers) {
        // At level 0 the fifth customer makes the level 1 and the count 0. The row pointer still
        // refers to the level just left, so the pond opens on leaving level 1, when the level is
        // already 2.
        ++dengJi_;
        liaoLiShu_ = 0;
        addShengJi();
        if (level->achievementPoints > 0) countDeed(Deed::kChefLevelReached, level->achievementPoints);
        if (level->opensPond) MuChangManager::getInstance().changeMuChangOpen(MuChangManager::kFirstPond);
    }
    LocalManager::getInstance().writeLocal_ShengJi();
}

void DengJiManager::addShengJi() {
    // Set at once and not with the panel, so that the game already waits during the 2.5 seconds
    // before it opens.
    isShengJi_ = true;
    // On the root, so that a switch of scenes does not lose the level-up.
    stage().root().run(wait(0.5f) >> call(burstOnLevelNumber) >> wait(2) >> call(presentNewLevel));
}

}  // namespace tansyfold
