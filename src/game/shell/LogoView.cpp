#include "game/shell/LogoView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/services/SDKManager.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/ScreenManager.h"

namespace tansyfold {

void LogoView::onRun() {
    Node& animated = addChild(
        ReaderManager::getActionNodeFromStudio("loading/logo.csb", kFilling, ReaderManager::kLooped));
    animated.setName("__animate");
    // Without a graphics card, the first picture of a launch would wait while drawing code is compiled for
    // each blend, turn and scale in the scene. Its first frame as one opaque picture needs a single kind.
    animated.setVisible(false);
    animated.run(waitForDraw() >> show());
    Sprite& still = add<Sprite>("loading/logo.png");
    still.setPosition(stage().windowSize().centre());
    still.setScale(ScreenManager::getScreenBigScale());
    still.run(waitForDraw() >> removeSelf());

    run(wait(0.5f) >> call([] { SDKManager::getInstance().showSplash(); }));
    // Its frames may be slow unnoticed, where a panel's first would not.
    stage().prepareDrawing();
}

}  // namespace tansyfold
