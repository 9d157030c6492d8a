#pragma once

#include "game/restaurant/warehouse/Sale.h"
#include "game/ui/BaseView.h"

namespace tansyfold {

/// The warehouse: it shows the stock, and cooking starts here once the chosen dish's needs are ticked off.
///
/// A tick is only shown. The ingredients leave the stock when the cook button is used.
class CangKuView : public BaseView {
public:
    /// Opens the selling panel, which no control of the game does.
    void addChuShou();

    bool onTouchBegan(const Touch& touch) override;

private:
    void onRun() override;
    void addSellingButtons();

    /// Shows the stock, and a lock on what the chef's level does not allow yet.
    void addXinXi();
    /// Lays out the needs of the dish chosen for cooking, if there is one.
    void addXuQiu();
    void addXuQiuXinXi();
    /// A tap on an ingredient: ticks its need, or says where to get more.
    void addXuQiuSuccess(Ingredient ingredient);
    /// Flies a copy of an ingredient from its shelf to `target`.
    void addXuQiuFei(Ingredient ingredient, const Node& target);
    /// Shows what will be left of an ingredient once `amount` is used.
    void addXuQiuNum(Ingredient ingredient, int amount);
    void offerCookingIfReady();
    static void startCooking();
    void removeChuShou();

    void addXinShou();
    /// Whether the tutorial waits for a touch on this button.
    bool takeTutorialTouch(const Node& button);
    static void passCookingLesson();

    Node& needsPanel() const { return ui("zhizuo/xuqiu"); }
    Node& cookButton() const { return ui("zhizuo/zhizuo"); }

    float tableY_ = 0;
    Sale sale_;
};

}  // namespace tansyfold
