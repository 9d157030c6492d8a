/*
 * Puts English pictures on the rating panel and wires its buttons; agreeing stores the flag that
 * PingFenManager reads before it asks again.
 */
#include "game/services/rating/PingFenView.h"

#include "engine/nodes/Sprite.h"
#include "game/services/SDKManager.h"
#include "game/services/rating/PingFenManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {

void PingFenView::onRun() {
    addGrayLayer();
    loadUI("pingfen_res/PingFen_node.csb", {.align = ALIGNTYPE::kOrigin})
        .setPosition(stage().windowSize().centre());
    int number = 0;
    // The order matters: the pictures are numbered along it, from 1 for biaoti to 4 for quxiao.
    for (const char* worded : {"bg/biaoti", "bg/neirong", "bg/queren", "bg/quxiao"}) {
        showInEnglish(ui<Sprite>(worded), "pingfen_res/w_yingwen_" + std::to_string(++number) + ".png");
    }

    addTapButton(ui("bg/queren"), [this] {
        SDKManager::getInstance().onCommon();
        // Set on the tap itself, whatever comes of the host's action.
        stage().store().setBool(PingFenManager::kRatedKey, true);
        close();
    });
    for (const char* declining : {"bg/quxiao", "bg/close"}) addTapButton(ui(declining), [this] { close(); });
}

}  // namespace tansyfold
