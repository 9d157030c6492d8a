#pragma once

#include "game/cooking/gestures/CarryGesture.h"

namespace tansyfold {

/// The mixer is moved over the potatoes in the bowl "kuang" until they are mash, and then lifted. The mixer
/// gets no hand from the gesture: the panel puts one on it in its own time.
class Mash : public CarryGesture {
public:
    Mash(StepView& view, Next next);

private:
    void onGrab() override;
    void onCarry(Vec2 tip) override;
    void onRelease() override;
    Nodes layers() const { return view().nodes("kuang/*"); }

    Next next_;
};

}  // namespace tansyfold
