#pragma once

#include "game/cooking/gestures/CarryGesture.h"
#include "game/cooking/stove/Pan.h"

namespace tansyfold {

/// The spatula is moved about in the pan "chaoguo" until the bar "jindu" is full, and then lifted.
///
/// Meanwhile a looping clip stands in for the pan; halfway another one does, in which the food has browned.
class Stir : public CarryGesture {
public:
    struct Options {
        std::string tool;
        Hint hint = Hint::kHandAbove;
        std::string rawClip;
        std::string brownedClip;
        /// The bar grows in, and shrinks as soon as it is full. Otherwise it just appears, and stays until
        /// the lift.
        bool barPops = true;
        /// The spatula leaves afterwards, instead of going back to its place.
        bool spendsTool = false;
        Next next;
    };

    Stir(StepView& view, Options options);

    void start() override;

private:
    void onGrab() override;
    void onCarry(Vec2 tip) override;
    void onRelease() override;
    void advance();
    Node& fill() const { return view().node("jindu/tiao"); }
    bool isFull() const { return fill().scale().x >= 1; }

    Options options_;
    bool browned_ = false;
};

}  // namespace tansyfold
