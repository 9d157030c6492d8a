#pragma once

#include "game/progress/food/Food.h"
#include "game/ui/DropView.h"

namespace tansyfold {

class CanTingView;
class GuKeView;

/// The dish bar: today's menu, from which a dish is dragged to a table, or sent to be cooked when it has run
/// out.
class CanTingCanView : public DropView {
public:
    /// The bar must be added to `restaurant`.
    explicit CanTingCanView(CanTingView& restaurant) : restaurant_(restaurant) {}

    /// Shows today's menu.
    void addCan();
    /// Shows each dish's portions, and greys those that have none.
    void addCanNum();

    /// The tile of one of the two dishes that the tutorial cooks.
    Node* tutorialTile(Dish dish) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { onDropEnd(touch); }

private:
    void onRun() override;

    /// Announces the portions that have just been cooked.
    void addZhiCaiNew();
    void addXinShou();

    bool onTutorialTouch(const Touch& touch);
    void pickUp(const Node& tile, const Touch& touch);
    /// Whoever waits for the carried dish at the table under this window point.
    GuKeView* customerAt(Vec2 point) const;
    void serve(GuKeView& customer);

    CanTingView& restaurant_;
    /// Of the three panels, the one that has a tile for each dish on the menu.
    Handle<Node> panel_;
    /// Not read from the tile, which a new day may give to another dish in the middle of a drag.
    Dish carried_ = Dish::kNone;
};

}  // namespace tansyfold
