/*
 * Keeps a count of visits and looks at the stored flag only when the count is full.
 */
#include "game/services/rating/PingFenManager.h"

#include "game/services/rating/PingFenView.h"
#include "game/shell/UiLayer.h"

namespace tansyfold {

void PingFenManager::check_add_pingfen() {
    constexpr int kVisitsPerPrompt = 7;
    if (++chuXianLevel_ < kVisitsPerPrompt) return;
    // Starts over whether or not the panel opens.
    chuXianLevel_ = 0;
    if (!stage().store().getBool(kRatedKey, false)) UiLayer::getInstance().open<PingFenView>();
}

}  // namespace tansyfold
