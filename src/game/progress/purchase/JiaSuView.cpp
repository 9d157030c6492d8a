/*
 * Reuses the purchase panel with another question and adds a timer that closes it.
 */
#include "game/progress/purchase/JiaSuView.h"

#include "engine/actions/Actions.h"

namespace tansyfold {

void JiaSuView::onRun() {
    loadOffer("qx_csb/ui_jiasu.csb", "Consuming gold coins to make mature：");
}

void JiaSuView::addJiShi(int seconds) {
    const auto closeUnlessClosing = [this] {
        // The player may have closed the panel just before, and it must not be closed twice.
        if (touchEnabled()) close();
    };
    // With 30 seconds of growth left, the offer ends after 29.
    run(wait(static_cast<float>(seconds) - 1) >> call(closeUnlessClosing));
}

}  // namespace tansyfold
