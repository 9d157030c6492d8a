#include "game/shell/LogoView.h"

#include "engine/actions/Actions.h"
#include "game/services/SDKManager.h"
#include "game/shell/ReaderManager.h"

namespace tansyfold {

void LogoView::onRun() {
    addChild(ReaderManager::getActionNodeFromStudio("loading/logo.csb", kFilling, ReaderManager::kLooped))
        .setName("__animate");
    run(wait(0.5f) >> call([] { SDKManager::getInstance().showSplash(); }));
    // Its frames may be slow unnoticed, where a panel's first would not.
    stage().prepareDrawing();
}

}  // namespace tansyfold
