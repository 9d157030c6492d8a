#include "game/recipes/potato_salad/TuDouShaLaJiaoBanView.h"

#include <cmath>

#include "engine/nodes/ProgressBar.h"
#include "game/cooking/Crossfade.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

constexpr int kFadePerMove = 5;
constexpr float kPercentPerMove = 0.67f;
constexpr float kDegreesPerMove = 40;

}  // namespace

void TuDouShaLaJiaoBanView::onRun() {
    loadPanel("qx_csb/CF_tudoushala_jiaoban.csb");
    for (Node* layer : nodes("kuang/!shala1")) layer->setOpacity(0);
    JiaoBanView::onRun();
}

void TuDouShaLaJiaoBanView::addJinDu() {
    crossfadeMove(nodes("kuang/!zhuan"), kFadePerMove);
    for (Node* layer : nodes("kuang/*"))
        layer->setRotation(std::fmod(layer->rotation() + kDegreesPerMove, 360.f));

    auto& bar = ui<ProgressBar>("jindu/bar");
    bar.setPercent(bar.percent() + kPercentPerMove);
    if (bar.percent() < 100) return;
    addEndAction(true);
    ParManager::addWanChengParticle(node("kuang"), true);
}

}  // namespace tansyfold
