/*
 * Lays a gray layer and puts an endlessly turning spinner over it, at the window's centre.
 */
#include "game/services/ads/RewardVideoLoadingView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/ScreenManager.h"

namespace tansyfold {

void RewardVideoLoadingView::onRun() {
    addGrayLayer();
    auto& spinner = add<Sprite>("rewardvideo/video_loading.png");
    spinner.setPosition(stage().windowSize().centre());
    spinner.setScale(ScreenManager::getScreenBigScale({680, 1024}));
    // The instant turn from 360 to 0 looks like no movement, and lets each two-second round start
    // from 0.
    spinner.run(forever(rotateTo(180, 1) >> rotateTo(360, 1) >> rotateTo(0, 0)));
}

}  // namespace tansyfold
