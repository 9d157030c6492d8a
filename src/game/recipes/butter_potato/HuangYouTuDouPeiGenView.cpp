#include "game/recipes/butter_potato/HuangYouTuDouPeiGenView.h"

#include "game/cooking/gestures/Cut.h"

namespace tansyfold {

void HuangYouTuDouPeiGenView::onRun() {
    loadPanel("qx_csb/CF_huangyoutudou_peigen.csb");
    hideNodes({"jindu/*"});
    await<Cut>({
        .lines = "jindu",
        .hint = Hint::kNone,
        .onCut =
            [this](int tag) {
                nudge(tagged(nodes("peigen/*"), tag), {30 - 3.f * tag, 0}, 0.2f);
            },
        .next = [this] { finish(); },
    });
    // The hand waits until the panel has its full size.
    run(wait(kPanelDelay) >> pointAtTool("dao"));
}

}  // namespace tansyfold
