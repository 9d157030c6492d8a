/*
 * Makes every layer but "shala1" transparent before the base class's onRun() starts the stirring,
 * then has each addJinDu() call crossfade the layers and turn the bowl a little.
 */
#include "game/recipes/potato_salad/TuDouShaLaJiaoBanView.h"

#include "game/cooking/Crossfade.h"

namespace tansyfold {
namespace {

constexpr int kFadePerMove = 5;
constexpr float kPercentPerMove = 0.67f;

}  // namespace

void TuDouShaLaJiaoBanView::onRun() {
    loadPanel("qx_csb/CF_tudoushala_jiaoban.csb");
    for (Node* layer : nodes("kuang/!shala1")) layer->setOpacity(0);
    JiaoBanView::onRun();
}

void TuDouShaLaJiaoBanView::addJinDu() {
    crossfadeMove(nodes("kuang/!zhuan"), kFadePerMove);
    turnBowl(kPercentPerMove);
}

}  // namespace tansyfold
