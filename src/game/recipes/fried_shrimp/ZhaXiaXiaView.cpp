/*
 * Runs a panel with one rubbing gesture, which calls finish() itself, so no step numbers are
 * needed.
 */
#include "game/recipes/fried_shrimp/ZhaXiaXiaView.h"

#include "game/cooking/gestures/RubOff.h"

namespace tansyfold {
namespace {

// The time a rubbed piece takes to slide by kOffRight before it is hidden.
constexpr float kLeavingSeconds = 1;

}  // namespace

void ZhaXiaXiaView::onRun() {
    loadPanel("qx_csb/CF_zhaxia_xia.csb");
    await<RubOff>({
        .pieces = "xia/!xiarou",
        .hintOn = "xia/xiarou",
        .hintDelay = kPanelDelay,
        .leave = [](float) { return moveBy(kOffRight, kLeavingSeconds) >> hide(); },
        .bar = "",
        .next = [this] { finish(); },
    });
}

}  // namespace tansyfold
