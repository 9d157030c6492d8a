#include "game/recipes/butter_potato/HuangYouTuDouPeiGenView.h"

#include "game/cooking/gestures/Cut.h"

namespace tansyfold {

void HuangYouTuDouPeiGenView::onRun() {
    loadPanel("qx_csb/CF_huangyoutudou_peigen.csb");
    hideNodes({"jindu/*"});
    // The hand takes its place once, so it has to wait until the panel has its full size.
    startAfter(kPanelDelay, [this] {
        await<Cut>({
            .lines = "jindu",
            .hint = Hint::kHandAbove,
            .onCut =
                [this](int tag) {
                    nudge(tagged(nodes("peigen/*"), tag), {30 - 3.f * tag, 0}, 0.2f);
                },
            .next = [this] { finish(); },
        });
    });
}

}  // namespace tansyfold
