#pragma once

#include <array>

#include "game/cooking/StepView.h"

namespace tansyfold {

/// The scene of a recipe: the kitchen, and in it one of the recipe's three screens after the other.
class RecipeView : public StepView {
public:
    /// How to build a screen, and the step at which it ends.
    struct Screen {
        std::unique_ptr<Node> (*build)();
        GAME_STEP end;
    };
    /// The row of a screen class, which names its last step `kEnd`.
    template <class View>
    static constexpr Screen screen() {
        return {[]() -> std::unique_ptr<Node> { return makeNode<View>(); }, View::kEnd};
    }

    /// The HUD's next button: leaves the screen that is showing.
    void onNext();

protected:
    explicit RecipeView(const std::array<Screen, 3>& screens) : screens_(screens) {}

    void onRun() override;
    void decodeStep() override;

private:
    /// How many screens the current step has left behind. None for a step that is not the recipe's own.
    std::optional<std::size_t> screensDone() const;
    void showScreen(std::size_t index);

    std::array<Screen, 3> screens_;
};

}  // namespace tansyfold
