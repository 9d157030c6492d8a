#pragma once

#include "game/ui/BaseView.h"

namespace tansyfold {

/// Where a speech bubble stands beside the tutorial's ring.
enum class BubblePlace { kNone = 0, kAboveRight = 1, kAboveLeft = 2, kLeft = 3, kBelowRight = 4 };

/// The tutorial's ring and speech bubble. Touches pass through it.
class XinShouQuanView : public BaseView {
public:
    static constexpr const char* kName = "xinshou_quan";

    /// Shows the text of `key` in a bubble; with `showNext`, an arrow says that any touch goes on.
    /// The view must have its place by then, for the bubble is kept inside the window.
    void addQuan(const std::string& key, BubblePlace place, bool showRing, bool showNext);

private:
    void onRun() override;
};

}  // namespace tansyfold
