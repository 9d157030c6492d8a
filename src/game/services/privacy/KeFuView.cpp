/*
 * Shows a two-faced permission switch in a panel, and the button that opens that panel. A tap on a
 * face writes the choice to the store, then `showChoice` reads it back and swaps the faces. The
 * store alone holds the choice, so there is no member to keep in step with it.
 */
#include "game/services/privacy/KeFuView.h"

#include "game/services/Consent.h"
#include "game/shell/UiLayer.h"
#include "game/ui/EffectManager.h"

namespace tansyfold {

void KeFuView::onRun() {
    addGrayLayer();
    loadUI("kefu/kefu_heng.csb", kServiceFitted);
    addButton(ui("close"), [this] { close(); });
    for (const bool allows : {true, false}) {
        addButton(ui(allows ? "btn_agree" : "btn_disagree"), {}, [this, allows] {
            stage().store().setBool(kPermissionKey, allows);
            showChoice();
        });
    }
    showChoice();
}

/// The face of the switch that shows is the one that changes the choice.
void KeFuView::showChoice() {
    // With nothing stored the choice counts as refused, and the agree face shows.
    const bool allowed = stage().store().getBool(kPermissionKey, false);
    ui("btn_agree").setVisible(!allowed);
    ui("btn_disagree").setVisible(allowed);
}

void KeFuBtnView::onRun() {
    constexpr float kScale = 0.7f;
    loadUI("kefu/kefu_heng_btn.csb", {.align = ALIGNTYPE::kTopRight, .design = kServiceDesignSize});
    ui("kefu").setScale(kScale);
    addButton(ui("kefu"), [this] {
        EffectManager::playToFlatToInit(ui("kefu"), kScale);
        UiLayer::getInstance().open<KeFuView>();
    });
}

}  // namespace tansyfold
