/*
 * Tells the player which level is needed; either of its two buttons closes it. The panel must be
 * loaded before addDengJi is called, since that writes into its labels.
 */
#include "game/progress/level/DengJiBuZuView.h"

#include "engine/nodes/Label.h"
#include "game/shell/language/LanguageManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {

void DengJiBuZuView::onRun() {
    loadPanel("qx_csb/ui_dengjibuzu.csb");
    showInEnglish(ui("queding"), "ying/shi.png");
    addCloseButton("close");
    addCloseButton("queding");
}

// For level 3, the labels read "3" and, in English, "Cook's rank 3 open".
void DengJiBuZuView::addDengJi(int level) {
    const std::string number = std::to_string(level);
    ui<Label>("num").setText(number);
    ui<Label>("dengji").setText(
        LanguageManager::getInstance().pick("厨师 " + number + " 级开启", "Cook's rank " + number + " open"));
}

}  // namespace tansyfold
