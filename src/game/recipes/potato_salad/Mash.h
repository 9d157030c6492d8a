#pragma once

#include "game/cooking/gestures/CarryGesture.h"

namespace tansyfold {

/// The mixer is moved over the potatoes in the bowl "kuang" until they are mash, and then lifted.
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
