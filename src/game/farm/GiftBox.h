#pragma once

#include "engine/nodes/Sprite.h"
#include "game/ui/BaseView.h"

namespace tansyfold {

/// The winged present that hops across the farm or the ranch, and pays coins when it is caught.
class GiftBox : public Sprite {
public:
    /// `onGone` runs once, when the box has been caught or has left the window.
    explicit GiftBox(Callback onGone) : onGone_(std::move(onGone)) {}

    void burst();

private:
    void init() override;
    void leave();

    Callback onGone_;
};

}  // namespace tansyfold
