#pragma once

#include "game/farm/NongMuChangJinDuView.h"

namespace tansyfold {

/// The ranch: four fenced pens and two ponds, whose animals move about and call out while they grow.
class MuChangView : public NongMuChangJinDuView {
public:
    MuChangView();

    /// Puts an animal that has been paid for into its pen.
    void stock(int id, MUCHANG_TYPE animal);

private:
    void dressGround(Sprite& ground, const Plot& pen) override;
    void showOccupant(Node& place, const Plot& pen, Refresh why) override;
    Ingredient yieldOf(const Plot& pen) const override;
    void flyOff(Node& place) override;
    void openShop(Node& ground) override;
    void askForCare(Node& bubble) override;
    void startCare(std::string_view care, int id) override;
    bool isGuiding() const override;
    void endGuide() override;

    /// Feeds the pen's animal.
    void addWeiShiAction(int id);
    /// The reward for sweeping, which also clears the pen.
    void addDaSaoEnd(int id);
    void showDung(int id, bool shown);
};

}  // namespace tansyfold
