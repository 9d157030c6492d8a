#include "game/recipes/potato_salad/TuDouShaLaTuDouNiView.h"

#include "game/recipes/potato_salad/Mash.h"

namespace tansyfold {

void TuDouShaLaTuDouNiView::onRun() {
    loadPanel("qx_csb/CF_tudoushala_tudouni.csb");
    for (Node* layer : nodes("kuang/!tudou1")) layer->setOpacity(0);
    startAfter(kPanelDelay, [this] {
        arm<Mash>([this] {
            onMashed_();
            finish();
        });
    });
}

}  // namespace tansyfold
