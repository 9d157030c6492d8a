/*
 * Names a screen's clips after its scene file, and ends the screen with the next button or by
 * passing its last step to the recipe.
 */
#include "game/cooking/StepScreen.h"

#include "game/cooking/RecipeView.h"
#include "game/cooking/StepEndView.h"
#include "game/shell/hud/ZhuUiView.h"

namespace tansyfold {
namespace {

constexpr float kAdmireSeconds = 3;

}  // namespace

void StepScreen::loadScreen(const std::string& file) {
    loadUI(file);
    // Only the extension goes: "a/b.csb" leaves "a/b", so the deed "you" plays
    // "a/b_you_animate.csb".
    clipStem_ = file.substr(0, file.rfind('.'));
}

void StepScreen::playAddition(const std::string& item, const std::string& vessel, Clip manner, Next next) {
    const std::string food = node(item).name();
    if (manner.file.empty()) manner.file = clipFile(food);
    if (manner.reveals.empty()) manner.reveals = vessel + "/" + food;
    manner.inPlaceOf = vessel;
    manner.restores = item;
    manner.next = std::move(next);
    playClip(std::move(manner));
}

void StepScreen::endScreen() {
    add<StepEndView>();
    ZhuUiView::get().addNextVisible(true);
}

void StepScreen::endRecipe() {
    add<StepEndView>();
    // The step is noted now, so a change during the wait does not alter it.
    startAfter(kAdmireSeconds, [this, last = getStep()] {
        if (auto* recipe = parentAs<RecipeView>()) recipe->changeStep(last);
    });
}

}  // namespace tansyfold
