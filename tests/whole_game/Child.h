#pragma once

#include <optional>
#include <set>

#include "support/Cook.h"

namespace tansyfold {

/// A player who can take up the game in any state and play on: by the rings and hands, by the recipe cards,
/// and by cooking and growing whatever the customers order. Being stuck throws `PlayError`.
class Child : public Cook {
public:
    /// Neither leaves pictures of cooking steps in the gallery; those are the recipes' own tests' to take.
    explicit Child(Outset outset, HostScript script = {}) : Cook(std::move(outset), std::move(script)) {}
    Child(Dish dish, Outset outset) : Cook(dish, "", std::move(outset)) {}

    /// Makes one move after the other until the condition holds between two of them.
    void playOnUntil(const std::function<bool()>& condition, double mostSeconds = 30 * 60);
    void finishTutorial();
    /// Plays until nothing asks for attention, in the restaurant, the warehouse, the farm or the ranch.
    void settle();
    void serveOneMore();

    /// The pop-up that is asked for a touch first, if any. Cooking panels do not count.
    BaseView* topPanel() const;
    /// The scene, the lesson, the panel and the cooking step, in words.
    std::string whereabouts() const;

    /// Runs after every frame. It may throw, to stop the child in the middle of a gesture.
    std::function<void()> onFrame;

    int served = 0;
    /// How often doing what a ring or a hand showed had no effect.
    int hintsInVain = 0;
    std::set<Dish> cooked;
    std::set<Ingredient> harvested;

protected:
    void afterFrame() override;

private:
    /// Deals with one thing that will not wait: a page, a ring, a panel, a step of cooking. False when there
    /// is none.
    bool attend();
    bool followHint();
    void copyHand(const Node& hand);
    void answer(BaseView& panel);

    void work();
    void waitOnTables();
    void gatherIngredients();
    void tendPlot();
    void takeFreePack();

    /// The ring that was last followed to no effect. Under a panel, it is not followed again.
    Handle<Node> ringInVain_;
    /// What the child came to the farm or the ranch for.
    std::optional<Ingredient> errand_;
};

}  // namespace tansyfold
