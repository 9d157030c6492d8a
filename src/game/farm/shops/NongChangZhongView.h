/*
 * Ties the shared stall to the farm by reading item tags as crops for the price, the ingredient
 * and the planting.
 */
#pragma once

#include "game/farm/NongChangView.h"
#include "game/farm/shops/PickerView.h"

namespace tansyfold {

/// The seed stall, which opens on the farm for an empty plot.
class NongChangZhongView : public PickerView {
public:
    NongChangZhongView(NongChangView& farm, Node& ground)
        : PickerView("qx_csb/QX_zhongzhi.csb", "cai", ground), farm_(farm) {}

    static int getZhong(NONGCHANG_TYPE crop) { return produceOf(crop).price; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void onRun() override;
    // The cast takes any tag and produceOf() settles it: 7 costs 80, while a number with no crop
    // costs 0.
    int priceOf(int kind) const override { return getZhong(NONGCHANG_TYPE{kind}); }
    Ingredient yieldOf(int kind) const override { return produceOf(NONGCHANG_TYPE{kind}).yield; }
    void deliver(int kind) override { farm_->plant(plotId(), NONGCHANG_TYPE{kind}); }

    void addXinShou();

    Handle<NongChangView> farm_;
};

}  // namespace tansyfold
