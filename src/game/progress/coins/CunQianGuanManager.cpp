/*
 * Keeps the piggy bank's balance, which grows by a rate for each dish and is reset to a base
 * amount after a payout. Both amounts come from a table row picked by the chef's current level,
 * and each change is saved at once.
 */
#include "game/progress/coins/CunQianGuanManager.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "game/progress/level/DengJiManager.h"
#include "game/progress/state/LocalManager.h"
#include "game/progress/state/Records.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/hud/ZhuUiView.h"

namespace tansyfold {
namespace {

struct Rates {
    int perDish;
    int afterPayout;
};

// The index is the level, so level 2 adds 10 per dish and restarts at 300. A higher kTopLevel
// needs more rows, since the clamp relies on it.
constexpr Rates kRatesByLevel[] = {{5, 100}, {5, 200}, {10, 300}, {10, 400}, {15, 600}, {20, 800}, {20, 800}};

const Rates& currentRates() {
    return kRatesByLevel[std::clamp(DengJiManager::getInstance().getDengJi(), 0, DengJiManager::kTopLevel)];
}

}  // namespace

void CunQianGuanManager::addLiaoLi() {
    const int added = currentRates().perDish;
    amount_ = saturatingAdd(amount_, added);
    LocalManager::getInstance().writeLocal_CunQianGuan();

    Node& label = EffectLayer::getInstance().addChild(
        ReaderManager::getNodeFromStudio("qx_csb/canting_zhizuocai.csb", kAsAuthored));
    label.setPosition(ZhuUiView::get().part("cunqianguan").worldPosition());
    label.child<Label>("num").setNumber(added);
    // The wait outlasts the movement and the fade, so the label rests for 0.2 seconds before it is
    // removed.
    label.run(together(moveBy({0, 100}, 1.5f), fadeTo(100, 1.5f), wait(1.7f)) >> removeSelf());
}

void CunQianGuanManager::addLingQu() {
    amount_ = currentRates().afterPayout;
    LocalManager::getInstance().writeLocal_CunQianGuan();
}

}  // namespace tansyfold
