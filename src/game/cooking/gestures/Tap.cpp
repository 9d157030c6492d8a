/*
 * Takes a press on the node, points a hand at it if asked, and acts on the lift without testing
 * the position again.
 */
#include "game/cooking/gestures/Tap.h"

#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {

void Tap::start() {
    if (options_.hand == Hand::kNone) return;
    Node& marked = view().node(options_.node);
    HeadManager::addClickHead(
        marked, options_.hand == Hand::kAtCentre ? HEADPOSITION::kMiddle : HEADPOSITION::kPosition);
}

bool Tap::press(const Touch& touch) {
    if (!firstTouched(view().nodes(options_.node), touch.location, options_.reach)) return false;
    if (options_.handGoesOnPress) HeadManager::removeClickHead();
    return true;
}

void Tap::lift(const Touch&) {
    // A gesture disarmed since its press still gets the lift, and must not play the sound then.
    if (!armed()) return;
    if (!options_.sound.empty()) sound().playEffect(options_.sound);
    HeadManager::removeClickHead();
    pass(options_.next);
}

}  // namespace tansyfold
