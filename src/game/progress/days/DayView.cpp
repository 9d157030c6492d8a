#include "game/progress/days/DayView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "game/progress/days/DayManager.h"
#include "game/progress/level/Celebration.h"
#include "game/progress/state/LocalManager.h"
#include "game/progress/state/Records.h"
#include "game/restaurant/dining/CanTingView.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/MainLayer.h"

namespace tansyfold {
namespace {

/// Spares what the game depends on: a dish under the finger, and the cover that drives a switch of scenes.
void sweepUpConfetti() {
    for (Node* effect : EffectLayer::getInstance().children()) {
        if (effect->name() != EffectLayer::kDraggedCopyName && effect->z() != EffectLayer::kCoverZ)
            effect->remove();
    }
}

}  // namespace

void DayView::onRun() {
    DayManager& days = DayManager::getInstance();
    // The flag is still set when a switch of scenes took away the panel that had counted this day.
    if (!days.getIsDay()) {
        days.setIsDay(true);
        days.setDay(saturatingAdd(days.getDay(), 1));
        LocalManager::getInstance().writeLocal_Day();
    }

    loadPanel("qx_csb/ui_day.csb");
    ui<Label>("num").setNumber(days.getDay());
    run(wait(2.5f) >> call([this] { startNextDay(); }));
    celebrate();
}

void DayView::startNextDay() {
    DayManager::getInstance().setIsDay(false);
    sweepUpConfetti();
    if (auto* restaurant = MainLayer::sceneView<CanTingView>()) restaurant->addDay();
    close();
}

}  // namespace tansyfold
