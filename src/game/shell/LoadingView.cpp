#include "game/shell/LoadingView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/ScreenManager.h"

namespace tansyfold {

void LoadingView::init() {
    setSize(stage().windowSize());
    setTouchEnabled(true);

    Sprite& picture = add<Sprite>("loader/loading.png");
    picture.setPosition(size().centre());
    picture.setScale(ScreenManager::getScreenBigScale());
    picture.setOpacity(0);
    picture.run(fadeIn(0.5f));
}

void LoadingView::onClear(std::function<void()> gone) {
    constexpr int kTilesEachWay = 8;
    Action ending = removeSelf();
    // Posted, it comes after the end of this frame, which frees the cover.
    if (gone) ending = call([gone = std::move(gone)] { stage().post(gone); }) >> ending;
    run(fadeOutTiles(kTilesEachWay, 1.5f) >> ending);
}

}  // namespace tansyfold
