#pragma once

#include "game/farm/NongMuChangJinDuView.h"

namespace tansyfold {

/// The farm: six plots whose crops grow through three pictures, and the stage of the tutorial's middle part.
class NongChangView : public NongMuChangJinDuView {
public:
    NongChangView();

    /// Plants a crop that has been paid for.
    void plant(int id, NONGCHANG_TYPE crop);
    static std::string getCaiImage(NONGCHANG_TYPE crop, int stage);

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void dressGround(Sprite& ground, const Plot& plot) override;
    int growthTimeOf(const Plot& plot) const override;
    void showOccupant(Node& holder, const Plot& plot, Refresh why) override;
    Ingredient yieldOf(const Plot& plot) const override;
    void flyOff(Node& holder) override;
    void openShop(Node& ground) override;
    void askForCare(Node& bubble) override;
    void startCare(std::string_view care, int id) override;
    bool isGuiding() const override;
    void endGuide() override;
    void addXinShou() override;

    /// Makes the crops sway.
    void addCaiHuang();
    /// What the tutorial's present step wants touched; null when the step is not the farm's.
    Node* lessonTarget() const;
};

}  // namespace tansyfold
