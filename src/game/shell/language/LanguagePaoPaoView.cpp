#include "game/shell/language/LanguagePaoPaoView.h"

#include "game/shell/SoundManager.h"
#include "game/shell/UiLayer.h"
#include "game/shell/language/LanguageManager.h"
#include "game/shell/language/LanguageView.h"

namespace tansyfold {

void LanguagePaoPaoView::onRun() {
    loadUI("language/language_paopao_heng.csb", {ALIGNTYPE::kTopRight, SCALETYPE::kFit, kServiceDesignSize});
    addAction();
}

void LanguagePaoPaoView::addAction() {
    const auto current = static_cast<int>(LanguageManager::getInstance().getCurrentLanguage());
    for (Node* face : ui("paopao").children()) face->setVisible(face->tag() == current);
}

bool LanguagePaoPaoView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit(ui("paopao").children(), touch.location));
    return getClickNode() != nullptr;
}

void LanguagePaoPaoView::onTouchEnded(const Touch& touch) {
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    sound().playClickToolDouDou();
    UiLayer::getInstance().add<LanguageView>();
}

}  // namespace tansyfold
