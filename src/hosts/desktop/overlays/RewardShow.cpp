/*
 * Plays a short scene, its tune and a bar that fills in step with it, then tells a callback
 * whether it ran through or was closed early.
 */
#include "hosts/desktop/overlays/RewardShow.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressBar.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {

RewardShow::RewardShow(std::function<void(bool)> ended)
    : Overlay("host/show.csb"), ended_(std::move(ended)) {}

void RewardShow::init() {
    const auto fill = [](Node& bar) -> Tweener {
        return [&bar](float done) { static_cast<ProgressBar&>(bar).setPercent(100 * done); };
    };
    tune_ = sound().playEffect("host/show.mp3");
    scene().play(false);
    scene().child<ProgressBar>("progress").run(tween(scene().length(), Ease::kLinear, fill));
    run(wait(scene().length()) >> call([this] { end(true); }));
}

void RewardShow::end(bool watched) {
    // After a full run the tune is left to end by itself.
    if (!watched) sound().stopEffect(tune_);
    remove();
    ended_(watched);
}

}  // namespace tansyfold
