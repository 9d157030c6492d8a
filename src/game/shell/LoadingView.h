#pragma once

#include <functional>

#include "engine/widgets/TiledFade.h"

namespace tansyfold {

/// The cover behind which scenes are switched. It swallows every touch that reaches it.
class LoadingView : public TiledFade {
public:
    /// Breaks the cover into tiles that shrink away, and removes it. `gone` runs in the next frame, when the
    /// cover's own picture has been let go as well.
    void onClear(std::function<void()> gone = {});

    bool onTouchBegan(const Touch&) override { return true; }

protected:
    void init() override;
};

}  // namespace tansyfold
