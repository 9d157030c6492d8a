#pragma once

#include "engine/widgets/TiledFade.h"

namespace tansyfold {

/// The cover behind which scenes are switched. It swallows every touch that reaches it.
class LoadingView : public TiledFade {
public:
    /// Breaks the cover into tiles that shrink away, and removes it.
    void onClear();

    bool onTouchBegan(const Touch&) override { return true; }

protected:
    void init() override;
};

}  // namespace tansyfold
