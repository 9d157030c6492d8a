#pragma once

#include "game/farm/MuChangView.h"
#include "game/farm/shops/PickerView.h"

namespace tansyfold {

/// The stall of land animals, which opens on the ranch for an empty pen.
class MuChangDongWu1View : public PickerView {
public:
    MuChangDongWu1View(MuChangView& ranch, Node& ground, std::string sceneFile = "qx_csb/MC_dongwu1.csb")
        : PickerView(std::move(sceneFile), "dongwu", ground), ranch_(ranch) {}

    static int getDongWu(MUCHANG_TYPE animal) { return produceOf(animal).price; }

private:
    int priceOf(int kind) const override { return getDongWu(MUCHANG_TYPE{kind}); }
    Ingredient yieldOf(int kind) const override { return produceOf(MUCHANG_TYPE{kind}).yield; }
    void deliver(int kind) override { ranch_->stock(plotId(), MUCHANG_TYPE{kind}); }

    Handle<MuChangView> ranch_;
};

}  // namespace tansyfold
