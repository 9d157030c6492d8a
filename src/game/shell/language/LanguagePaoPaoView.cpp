#include "game/shell/language/LanguagePaoPaoView.h"

#include "game/shell/UiLayer.h"
#include "game/shell/language/LanguageView.h"

namespace tansyfold {

void LanguagePaoPaoView::onRun() {
    loadUI("language/language_paopao_heng.csb", {ALIGNTYPE::kTopRight, SCALETYPE::kFit, kServiceDesignSize});
    addAction(ui("paopao"));
}

void LanguagePaoPaoView::onTapped() {
    UiLayer::getInstance().add<LanguageView>();
}

}  // namespace tansyfold
