/*
 * Holds the current scene's view and answers the back key, which closes an open app list or else
 * adds a TuiChuView.
 */
#include "game/shell/MainLayer.h"

#include "game/services/Consent.h"
#include "game/services/promotion/AppView.h"
#include "game/services/promotion/TuiChuView.h"

namespace tansyfold {

void MainLayer::addUINode(std::unique_ptr<Node> view) {
    if (!view) return;
    uiNode_ = view.get();
    addChild(std::move(view));
}

bool MainLayer::onBackKey() {
    // Until consent is given, the key is taken but does nothing.
    if (!hasConsent()) return true;
    Node& root = stage().root();
    if (Node* list = root.find(kAppViewName)) {
        if (AppView* view = list->as<AppView>()) view->closeView();
    } else if (!root.find(kTuiChuViewName)) {
        root.add<TuiChuView>();
    }
    return true;
}

}  // namespace tansyfold
