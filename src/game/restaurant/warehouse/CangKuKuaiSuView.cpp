#include "game/restaurant/warehouse/CangKuKuaiSuView.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/progress/food/CaiManager.h"
#include "game/restaurant/Dishes.h"
#include "game/services/ads/RewardVideoManager.h"
#include "game/shell/language/LanguageManager.h"
#include "game/ui/Showing.h"

namespace tansyfold {

void CangKuKuaiSuView::onRun() {
    loadPanel("qx_csb/ui_zhizuokuaisu.csb");
    showInEnglish(ui("zhizuo"), "ying/5.png");
    const bool chinese = LanguageManager::getInstance().isChinese();
    ui("shipin/cn").setVisible(chinese);
    ui("shipin/en").setVisible(!chinese);
    addXinXi();

    addTapButton(ui("zhizuo"), [] {
        ScreenManager::getInstance().changeScene(recipeSceneOf(CaiManager::getInstance().getZhiZuoCai()));
    });
    addTapButton(ui("shipin"), [this] { RewardVideoManager::getInstance().watchVideoFor(*this); });
}

void CangKuKuaiSuView::addXinXi() {
    ui("guang").run(forever(rotateTo(180, 1.5f) >> rotateTo(360, 1.5f)));
    const Dish dish = CaiManager::getInstance().getZhiZuoCai();
    ui<Sprite>("icon").setPicture(numberedPicture("QX/UI/caidan/caishi_kaiqi_", idOf(dish)));
}

void CangKuKuaiSuView::addShiPin() {
    CaiManager::getInstance().addZhiZuo(true);
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kRestaurant);
}

}  // namespace tansyfold
