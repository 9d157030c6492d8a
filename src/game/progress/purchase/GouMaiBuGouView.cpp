/*
 * Shows a notice with a single button that closes it.
 */
#include "game/progress/purchase/GouMaiBuGouView.h"

#include "engine/nodes/Label.h"
#include "game/shell/language/LanguageManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {

void GouMaiBuGouView::onRun() {
    loadPanel("qx_csb/ui_goumaibugou.csb");
    Label& notice = ui<Label>("info");
    // The text from the scene file is handed back as the Chinese choice, so only the English one
    // is written here.
    notice.setText(LanguageManager::getInstance().pick(notice.text(), "No sufficient money"));
    showInEnglish(ui("queding"), "ying/shi.png");
    addCloseButton("queding");
}

}  // namespace tansyfold
