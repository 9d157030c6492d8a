/*
 * Takes a recipe through its list of screens, with the current step as the record of how far it
 * is. `onNext` moves to the step that ends the present screen, and `decodeStep` answers a step by
 * swapping screens or, after the last, by finishing.
 */
#include "game/cooking/RecipeView.h"

#include "game/cooking/panels/ZhiZuoJiaBeiView.h"
#include "game/progress/food/CaiManager.h"
#include "game/shell/UiLayer.h"
#include "game/ui/EffectManager.h"

namespace tansyfold {
namespace {

constexpr char kScreenName[] = "ui_view";
/// By then the cover between two screens is fully black.
constexpr float kSwapDelay = 1;

}  // namespace

void RecipeView::onRun() {
    loadBackground("qx_csb/CF_bj.csb");
    showScreen(0);
}

void RecipeView::onNext() {
    // The number of screens done is also the index of the one being worked on.
    const auto done = screensDone();
    if (done && *done < screens_.size()) changeStep(screens_[*done].end);
}

void RecipeView::decodeStep() {
    const std::size_t done = screensDone().value_or(0);
    if (done == screens_.size()) {
        CaiManager::getInstance().addZhiZuo(true);
        UiLayer::getInstance().open<ZhiZuoJiaBeiView>();
    } else if (done > 0) {
        EffectManager::addZhuanChang();
        // The old screen stays until the cover hides the swap.
        startAfter(kSwapDelay, [this, done] { showScreen(done); });
    }
}

std::optional<std::size_t> RecipeView::screensDone() const {
    if (getStep() == kStepBuilt) return 0;
    // Reaching the end step of screen 0 gives 1. A step that ends no screen gives nothing, which
    // `onNext` ignores and `decodeStep` takes as 0.
    for (std::size_t index = 0; index < screens_.size(); ++index) {
        if (screens_[index].end == getStep()) return index + 1;
    }
    return std::nullopt;
}

void RecipeView::showScreen(std::size_t index) {
    removeChild(kScreenName);
    addChild(screens_[index].build()).setName(kScreenName);
}

}  // namespace tansyfold
