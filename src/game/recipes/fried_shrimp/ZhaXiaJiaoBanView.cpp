/*
 * Shows the whisking by fading three egg pictures into one another while the bowl turns, a little
 * with every move.
 */
#include "game/recipes/fried_shrimp/ZhaXiaJiaoBanView.h"

#include "game/cooking/Crossfade.h"

namespace tansyfold {
namespace {

constexpr int kFadePerMove = 10;
constexpr float kPercentPerMove = 1.9f;

}  // namespace

void ZhaXiaJiaoBanView::onRun() {
    loadPanel("qx_csb/CF_zhaxia_jiaoban.csb");
    for (Node* layer : nodes("kuang/!jidan")) {
        if (layer->name() != "danye1") layer->setOpacity(0);
    }
    // Comes last, so the base class starts with the panel loaded and its layers already set.
    JiaoBanView::onRun();
}

void ZhaXiaJiaoBanView::addJinDu() {
    crossfadeMove({&node("kuang/danye1"), &node("kuang/danye2"), &node("kuang/danye3")}, kFadePerMove);
    turnBowl(kPercentPerMove);
}

}  // namespace tansyfold
