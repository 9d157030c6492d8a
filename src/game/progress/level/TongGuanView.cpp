/*
 * Loads the final panel, sets its text in the player's language, then grows the node that holds
 * the text from nothing in 0.3 seconds.
 */
#include "game/progress/level/TongGuanView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "game/shell/language/LanguageManager.h"

namespace tansyfold {

void TongGuanView::onRun() {
    loadCelebration("qx_csb/ui_tongguan.csb", {.align = ALIGNTYPE::kBottom});
    ui<Label>("duihua/info").setText(LanguageManager::getInstance().getInfo("tongguan"));
    ui("duihua").setScale(0);
    ui("duihua").run(scaleTo(1, 0.3f));
}

}  // namespace tansyfold
