#include "game/shell/MainLayer.h"

#include "game/services/Consent.h"

namespace tansyfold {

void MainLayer::addUINode(std::unique_ptr<Node> view) {
    if (!view) return;
    uiNode_ = view.get();
    addChild(std::move(view));
}

bool MainLayer::onBackKey() {
    if (!hasConsent()) return true;
    // JOIN(AppView): close the root's "app_view" if there is one, and return
    // JOIN(TuiChuView): add one named "tuichu_view" to the root unless it has one
    return true;
}

}  // namespace tansyfold
