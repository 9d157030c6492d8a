/*
 * Turns taps on the up and down buttons into a shared heat level and lights one flame per level.
 */
#include "game/cooking/stove/HeatButtons.h"

#include <algorithm>

#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {

void HeatButtons::start() {
    if (goal_) HeadManager::addClickHead(view().node(*goal_ > level_ ? kUp : kDown));
}

bool HeatButtons::press(const Touch& touch) {
    change_ = touches(view().node(kUp), touch.location)     ? 1
              : touches(view().node(kDown), touch.location) ? -1
                                                            : 0;
    // The signs must agree: at level 1 with goal 3, up gives 1 * 2 and is taken, down gives -1 * 2
    // and is refused.
    return goal_ ? change_ * (*goal_ - level_) > 0 : change_ != 0;
}

void HeatButtons::lift(const Touch&) {
    if (!armed()) return;
    sound().playClickToolDouDou();
    level_ = std::clamp(level_ + change_, kOff, kFull);
    int index = 0;
    for (Node* flame : view().nodes("mianban/du/*")) flame->setVisible(index++ < level_);

    // An empty goal equals no level, so the gesture then goes on.
    if (level_ != goal_) return;
    HeadManager::removeClickHead();
    pass(next_);
}

}  // namespace tansyfold
