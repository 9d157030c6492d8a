#include "game/recipes/potato_salad/TuDouShaLaTuDouNiView.h"

#include "game/recipes/potato_salad/Mash.h"

namespace tansyfold {

void TuDouShaLaTuDouNiView::onRun() {
    loadPanel("qx_csb/CF_tudoushala_tudouni.csb");
    for (Node* layer : nodes("kuang/!tudou1")) layer->setOpacity(0);
    arm<Mash>([this] {
        onMashed_();
        finish();
    });
    // The mixer can be taken at once; only its hand waits until the panel has its full size.
    run(wait(kPanelDelay) >> pointAtTool("jiaobanji"));
}

}  // namespace tansyfold
