/*
 * Fills the level-up panel from the level that DengJiManager has already raised: on reaching 3, it
 * shows 2 and 3, and only the picture tagged 3.
 */
#include "game/progress/level/ShengJiView.h"

#include "engine/nodes/Label.h"
#include "game/progress/level/DengJiManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {

void ShengJiView::onRun() {
    loadCelebration("qx_csb/ui_shengji.csb", kFitted);
    const int level = DengJiManager::getInstance().getDengJi();
    ui<Label>("dengji1").setNumber(level - 1LL);
    ui<Label>("dengji2").setNumber(level);
    showOnlyTag(ui("dengji"), level);
}

}  // namespace tansyfold
