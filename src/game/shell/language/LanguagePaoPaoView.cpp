#include "game/shell/language/LanguagePaoPaoView.h"

#include "engine/nodes/Label.h"
#include "game/shell/UiLayer.h"
#include "game/shell/language/LanguageView.h"

namespace tansyfold {

void LanguagePaoPaoView::onRun() {
    loadUI("language/language_paopao_heng.csb", {ALIGNTYPE::kTopRight, SCALETYPE::kFit, kServiceDesignSize});
    addAction(ui("paopao"));
    // The picker shows every script at once. Setting each name here loads their fonts under the cover.
    for (const Node* face : ui("paopao").children()) face->childAt<Label>(0).metrics();
}

void LanguagePaoPaoView::onTapped() {
    UiLayer::getInstance().add<LanguageView>();
}

}  // namespace tansyfold
