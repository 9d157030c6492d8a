#pragma once

#include "game/cooking/gestures/Carry.h"
#include "game/cooking/gestures/Gesture.h"

namespace tansyfold {

/// The base of the gestures in which an item is picked up and carried. It shows and removes the hands, works
/// out where the item's tip is, and always ends the drag; a subclass says what the tip does.
class CarryGesture : public Gesture {
public:
    /// What is picked up, and how.
    struct Hold {
        /// A pattern; any node it matches will do.
        std::string item;
        /// The parts of the item to take it by, as a pattern from the item; the item itself when empty.
        std::string grip;
        Carry carry;
        Hint hint = Hint::kNone;
        /// An item that is sliding in is not quite opaque, and as a rule cannot be taken yet.
        bool whileSliding = false;
    };

    void start() override;
    bool wants(const Node& tool) const override;
    bool press(const Touch& touch) final;
    void move(const Touch& touch) final;
    void lift(const Touch& touch) final;

protected:
    CarryGesture(StepView& view, Hold hold) : Gesture(view), hold_(std::move(hold)) {}

    /// These three are called only while the gesture is armed, and `onCarry` only while the copy shows.
    virtual void onGrab() {}
    virtual void onCarry(Vec2 tip) = 0;
    virtual void onRelease() {}
    /// The item that a press picks up. Null for none.
    virtual Node* itemAt(Vec2 point) const;
    /// Where the carried item's tip is, in the window.
    virtual Vec2 tipAt(Vec2 finger) const;

    /// Goes on with the item that is in the hand, if it is one of this gesture's.
    bool adoptHeldItem();

    /// The item that was picked up last, and its copy in the hand. Both are there inside the three hooks.
    Node& item() const { return *item_; }
    Node& copy() const;
    const Carry& carry() const { return hold_.carry; }

    /// Hides the copy for the length of a clip that draws the tool.
    void playWithoutTool(Clip clip);

    /// Marks a node, in place of the last one, until `removeGuide` or the lift.
    void showGuide(Guide guide, Node& node);
    void removeGuide();

private:
    Hold hold_;
    Handle<Node> item_;
    /// The guide that is showing, on which node, and where that was when the guide was put there.
    Guide guide_ = Guide::kNone;
    Handle<Node> marked_;
    Vec2 markedAt_;
};

}  // namespace tansyfold
