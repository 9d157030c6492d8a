/*
 * Shows the savings and offers them for a reward video. The view passes itself to the video
 * manager as the taker, and its reward callback pays out and closes the panel.
 */
#include "game/progress/coins/CunQianGuanView.h"

#include "engine/nodes/Label.h"
#include "game/progress/coins/CunQianGuanManager.h"
#include "game/progress/coins/JinBiManager.h"
#include "game/services/ads/RewardVideoManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {

void CunQianGuanView::onRun() {
    loadPanel("qx_csb/cunqianguan.csb");
    showInEnglish(ui("shipin"), "QX/CT/cunqian/shipin_en.png");
    ui<Label>("num").setNumber(CunQianGuanManager::getInstance().getCunQianGuanQian());
    addButton(ui("shipin"), [this] { RewardVideoManager::getInstance().watchVideoFor(*this); });
    addButton(ui("close"), [this] { close(); });
}

void CunQianGuanView::addShiPin() {
    CunQianGuanManager& bank = CunQianGuanManager::getInstance();
    // The payment must come before addLingQu, which overwrites the balance with the new base
    // amount.
    JinBiManager::getInstance().addJinBi(bank.getCunQianGuanQian(), &ui("shipin"));
    bank.addLingQu();
    close();
}

}  // namespace tansyfold
