/*
 * Fills a panel with the current dish and wires its two ways out. The onward button runs the
 * caller's callback, while the video button hands this object to the ad manager as the reward
 * taker, whose onVideoReward() leads to addShiPin() in the subclass.
 */
#include "game/cooking/panels/DishOfferView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/food/CaiManager.h"
#include "game/services/ads/RewardVideoManager.h"
#include "game/shell/language/LanguageManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {

void DishOfferView::loadOffer(const std::string& file, std::string_view onward, Callback onOnward) {
    loadPanel(file);
    showInEnglish(ui(onward), "ying/5.png");
    const bool chinese = LanguageManager::getInstance().isChinese();
    ui("shipin/cn").setVisible(chinese);
    ui("shipin/en").setVisible(!chinese);
    addXinXi();

    addTapButton(ui(onward), std::move(onOnward));
    addTapButton(ui("shipin"), [this] { RewardVideoManager::getInstance().watchVideoFor(*this); });
}

void DishOfferView::addXinXi() {
    // One full turn every 3 seconds, without end.
    ui("guang").run(forever(rotateBy(360, 3)));
    const int dish = idOf(CaiManager::getInstance().getZhiZuoCai());
    ui<Sprite>("icon").setPicture("QX/UI/caidan/caishi_kaiqi_" + std::to_string(dish) + ".png");
}

}  // namespace tansyfold
