#include "game/recipes/fried_shrimp/ZhaXiaXiaView.h"

#include "game/cooking/gestures/RubOff.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {
namespace {

constexpr char kShell[] = "xia/!xiarou";
constexpr float kFlightSeconds = 1;

}  // namespace

void ZhaXiaXiaView::onRun() {
    loadPanel("qx_csb/CF_zhaxia_xia.csb");
    startAfter(kPanelDelay, [this] {
        // A quick finger can be done by now, and nothing would take the hand away again.
        if (!isPeeled()) HeadManager::addGuideHeadZuoYou(node("xia/xiarou"));
    });
    await<RubOff>({
        .pieces = kShell,
        .leave = [](float) { return moveBy(kOffRight, kFlightSeconds) >> hide(); },
        .bar = "",
        .onPiece =
            [this](Node&) {
                if (isPeeled()) HeadManager::removeGuideHead();
            },
        .next = [this] { finish(); },
    });
}

bool ZhaXiaXiaView::isPeeled() {
    return RubOff::countOn(nodes(kShell)) == 0;
}

}  // namespace tansyfold
