#pragma once

#include "game/cooking/gestures/CarryGesture.h"

namespace tansyfold {

/// An item is carried until its tip meets a target.
class Drag : public CarryGesture {
public:
    /// What turns transparent when the item arrives.
    enum class Spend { kItem, kItemAndShadow, kNothing };

    struct Options {
        /// See `CarryGesture::Hold`.
        std::string item;
        std::string grip;
        std::string target;
        /// See `Gesture::touches`.
        float reach = 0;
        Carry carry;
        Hint hint = Hint::kMoveHand;
        /// Where the move hand starts and ends, when not at the first unspent item and at the target.
        std::string hintFrom;
        std::string hintTo;
        Guide guide = Guide::kNone;
        bool whileSliding = false;
        /// Any touch picks the item up, wherever it comes down.
        bool anywhere = false;

        Spend spend = Spend::kItem;
        /// The parts of the item that are hidden on arrival, as a pattern from the item: the food in a bowl.
        std::string empties;
        /// The first hidden node of this pattern is shown on arrival and drops into its place.
        std::string lands;
        /// Plays the click sound on arrival.
        bool clicks = false;
        std::function<void(Node& item)> onGrab;
        std::function<void(Node& item)> onHit;
        /// The item was let go short of the target.
        std::function<void(Node& item)> onMiss;

        /// The step passes only when every item of the pattern has been spent.
        bool everyItem = false;
        /// The move hand stays until the last item has arrived; otherwise it goes with the first.
        bool keepsHint = false;
        Pass pass = Pass::kAtOnce;
        Next next;
    };

    Drag(StepView& view, Options options);

    void start() override;

private:
    Node* itemAt(Vec2 point) const override;
    void onGrab() override;
    void onCarry(Vec2 tip) override;
    void onRelease() override;
    void arrive();
    Node* firstUnspent() const;

    Options options_;
    bool arrived_ = false;
};

}  // namespace tansyfold
