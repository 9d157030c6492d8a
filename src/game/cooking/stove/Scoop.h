#pragma once

#include "game/cooking/gestures/CarryGesture.h"

namespace tansyfold {

/// A ladle, a spatula or tongs take food from one place and put it down in another, in one drag or in
/// several.
class Scoop : public CarryGesture {
public:
    /// A picture of the food on the carried tool, in the space of the tool's picture.
    struct Load {
        std::string picture;
        Vec2 at;
        float scale = 1;
        float rotation = 0;
    };
    /// What taking or putting down does. A clip that it gives is played while the carried tool is hidden.
    using Deed = std::function<std::optional<Clip>()>;

    struct Options {
        std::string tool;
        Carry carry;
        Hint hint = Hint::kSlideIn;
        Guide guide = Guide::kPoint;
        /// The food on the tool at rest, as a pattern from the tool; empty when it shows none.
        std::string load = "#0";
        /// The food on the carried tool. A tool that is carried as a copy of itself needs none.
        std::vector<Load> carriedLoad;

        /// The empty tool takes at any node of `from` (see `Gesture::touches` for `reach`), if `canTake`
        /// agrees.
        std::string from;
        float reach = 0;
        /// What the hand points at while the tool is empty, when that is not `from`.
        std::string fromGuide;
        std::function<bool()> canTake;
        std::function<std::optional<Clip>(Node& touched)> take;

        std::string to;
        Deed put;
        /// The tool does not come back into the hand after it has put its load down.
        bool vanishes = false;
        /// Played at each taking and each putting down.
        std::string sound = kPlopSound;
        /// When given, a tool that is let go full loses its load, and this puts the food back.
        std::function<void()> spill;

        /// The step passes at the first lift at which this holds. Without it, a clip's `next` must move on.
        std::function<bool()> isDone;
        bool spendsTool = true;
        Next next;
    };

    Scoop(StepView& view, Options options);

private:
    void onGrab() override;
    void onCarry(Vec2 tip) override;
    void onRelease() override;
    void setFull(bool full);
    void play(std::optional<Clip> clip, bool toolReturns);
    void pointTheWay();
    bool isDone() const { return options_.isDone && options_.isDone(); }

    Options options_;
    bool full_ = false;
};

}  // namespace tansyfold
