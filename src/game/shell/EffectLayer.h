#pragma once

#include "game/shell/RootLayer.h"
#include "game/ui/TouchPriority.h"

namespace tansyfold {

/// The top layer: particles, the dragged copy, pointer hands and covers. While a dragged copy is on it, it
/// swallows every new touch.
class EffectLayer : public Node, public RootLayer<EffectLayer> {
public:
    static constexpr int kDraggedCopyZ = 100;
    static constexpr int kHandZ = 101;
    static constexpr int kCoverZ = 200;
    static constexpr const char* kDraggedCopyName = "drop_view";

    EffectLayer() {
        setTouchEnabled(true);
        setTouchPriority(kEffectLayerPriority);
    }

    bool onTouchBegan(const Touch&) override { return find(kDraggedCopyName) != nullptr; }
};

}  // namespace tansyfold
