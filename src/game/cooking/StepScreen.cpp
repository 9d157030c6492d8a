#include "game/cooking/StepScreen.h"

#include "game/cooking/RecipeView.h"
#include "game/cooking/StepEndView.h"
#include "game/shell/hud/ZhuUiView.h"

namespace tansyfold {
namespace {

constexpr float kAdmireSeconds = 3;

}  // namespace

void StepScreen::endScreen() {
    add<StepEndView>();
    ZhuUiView::get().addNextVisible(true);
}

void StepScreen::endRecipe() {
    add<StepEndView>();
    startAfter(kAdmireSeconds, [this, last = getStep()] {
        if (auto* recipe = parentAs<RecipeView>()) recipe->changeStep(last);
    });
}

}  // namespace tansyfold
