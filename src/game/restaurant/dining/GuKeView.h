#pragma once

#include <string>

#include "game/progress/customers/GuKeManager.h"
#include "game/ui/BaseView.h"

namespace tansyfold {

class CanTingView;

/// One figure of a customer: walking in, sitting on a chair, or walking out.
///
/// A seated figure is in two halves. The lower is this view, on its chair behind the table; the upper, with
/// the order bubble, is in the restaurant's "guke", in front of all tables.
class GuKeView : public BaseView {
public:
    /// The tags of a table's chairs.
    static constexpr int kLeftSeat = 1;
    static constexpr int kRightSeat = 2;

    /// The figure must be added somewhere inside `restaurant`.
    GuKeView(CanTingView& restaurant, int guKeId) : restaurant_(restaurant), guKeId_(guKeId) {}

    /// Null for a free chair.
    static GuKeView* seatedOn(const Node& chair) {
        return chair.childCount() > 0 ? chair.childAt(0).as<GuKeView>() : nullptr;
    }

    GUKE_PRO customer() const { return GuKeManager::getInstance().getGuKe(guKeId_); }

    /// Walks towards the player, and away.
    void addZouLu() { addPose(*this, "_zhengmian.csb"); }
    void addZouLuBei() { addPose(*this, "_beimian.csb"); }

    /// Sits on the chair that it has been added to, and orders.
    void addZuoXia(bool withSound);
    /// The hop into the chair of a customer who has just come.
    void addZuoXiaFirst();
    /// Is served: eats for 2 s, then leaves.
    void addChi();
    /// Pays and gives up the chair.
    void addLiKai();

private:
    Node& addPose(Node& parent, const std::string& pose) const;
    /// Replaces both halves of the seated figure.
    void sit(const std::string& upperPose);
    /// Gives the picture of the dish.
    Node& addOrderBubble();
    bool sitsLeft() const { return customer().yiZi == kLeftSeat; }

    CanTingView& restaurant_;
    int guKeId_;
    Handle<Node> upperNode_;
};

}  // namespace tansyfold
