#pragma once

#include <vector>

#include "game/progress/decorations/CangTing.h"
#include "game/ui/BaseView.h"

namespace tansyfold {

class CanTingCanView;

/// The restaurant: its decorations, the customers who come and go, and the turn of its days.
///
/// The day itself is kept by `GuKeManager`, so a restaurant that is built anew shows the same customers.
class CanTingView : public BaseView {
public:
    /// Shows the style now chosen for a decoration.
    void addZhuangXiu(CangTing group, bool withSound);

    /// Starts the next day, with no customers and a new menu.
    void addDay();
    /// Freezes the restaurant for a level-up. Nothing thaws it: the level-up ends by building a new one.
    void addPause();

    /// The customer on `chair` has finished eating, pays and walks out.
    void addGuKeLiKaiAction(int guKeId, const Node& chair);

    CanTingCanView& canView() const { return *canView_; }
    /// Every chair, table by table. A chair's one child, if any, is the customer who sits on it.
    std::vector<Node*> chairs() const;
    static Node& tableTopOf(const Node& chair) { return chair.parent()->child("zhuozi"); }

    /// Moves the tutorial on from the first order. It never claims a touch.
    bool onTouchBegan(const Touch& touch) override;

private:
    static constexpr int kNobody = 0;

    void onRun() override;

    /// Seats everyone who waits for a dish and is not on a chair yet. Only the newcomer makes a show of it.
    void addGuKe(int newcomerId);
    /// Lets the next customer in, if one may come.
    void addGuKeAction();
    void addGuKeJinLaiAction(int guKeId);
    /// Ends the day if its last customer has gone.
    void addGuKeBoCi();

    Node* nextFreeChair() const;

    Handle<CanTingCanView> canView_;
};

}  // namespace tansyfold
