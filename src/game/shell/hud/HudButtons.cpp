/*
 * Lays out the HUD's buttons as one constant table: under which node name each is found, in which
 * scenes it shows and what a press does. The predicates and actions are template instances or
 * plain functions, so a row needs nothing but function pointers for its behaviour. ZhuUiView walks
 * the table to set visibility and to match a touch, then calls the press of the row it chose.
 */
#include "game/shell/hud/HudButtons.h"

#include "game/cooking/RecipeView.h"
#include "game/farm/NongMuChangJinDuView.h"
#include "game/progress/achievements/ChengJiuView.h"
#include "game/progress/coins/CunQianGuanView.h"
#include "game/progress/decorations/ZhuangXiuView.h"
#include "game/progress/food/CaiManager.h"
#include "game/progress/tasks/RenWuView.h"
#include "game/restaurant/menu/CaiDanView.h"
#include "game/restaurant/shop/ChongZhiView.h"
#include "game/shell/MainLayer.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/UiLayer.h"
#include "game/shell/hud/ZhuUiView.h"

namespace tansyfold {
namespace {

using enum CURRENTSCENE;

template <CURRENTSCENE... kScenes>
bool in(CURRENTSCENE scene) {
    // An empty pack folds to false over ||, so in<> holds nowhere and outside<> holds everywhere.
    // in<kRanch, kFarm> becomes scene == kRanch || scene == kFarm.
    return ((scene == kScenes) || ...);
}

template <CURRENTSCENE... kScenes>
bool outside(CURRENTSCENE scene) {
    return !in<kScenes...>(scene);
}

constexpr auto kAlways = outside<>;
/// Not shown by a scene, but later by something the player does.
constexpr auto kOnDemand = in<>;

template <class Panel>
void open(ZhuUiView&) {
    UiLayer::getInstance().open<Panel>();
}

template <CURRENTSCENE kScene>
void goTo(ZhuUiView&) {
    ScreenManager::getInstance().changeScene(kScene);
}

void browseWarehouse(ZhuUiView& hud) {
    // The choice is cleared before the change, so code that runs during it reads kNone and 0, not
    // an earlier dish.
    CaiManager::getInstance().setZhiZuoCai(Dish::kNone);
    CaiManager::getInstance().setZhiZuoCaiNum(0);
    goTo<kWarehouse>(hud);
}

template <bool kOn>
void switchUpgradeMode(ZhuUiView& hud) {
    hud.showUpgradeMode(kOn);
    if (auto* homestead = MainLayer::sceneView<NongMuChangJinDuView>()) homestead->addShengJi();
}

void nextRecipeScreen(ZhuUiView& hud) {
    // Hidden first, so that the button stays visible if onNext() shows it again.
    hud.addNextVisible(false);
    if (auto* recipe = MainLayer::sceneView<RecipeView>()) recipe->onNext();
}

constexpr HudButton kButtons[] = {
    {"xiayibu", kOnDemand, ZhuUiView::kNextButtonScale, nextRecipeScreen},
    {"chognzhi", kAlways, 1, open<ChongZhiView>},
    {"shengji", in<kRanch, kFarm>, 1.5f, switchUpgradeMode<true>},
    {"shengji_guanbi", kOnDemand, 1.5f, switchUpgradeMode<false>},
    {"zhuangxiu", in<kRestaurant>, 1.5f, open<ZhuangXiuView>},
    {"renwu", kAlways, 1.5f, open<RenWuView>},
    {"chengjiu", kAlways, 1.5f, open<ChengJiuView>},
    {"caidan", in<kRestaurant>, 0.9f, open<CaiDanView>},
    {"canting", outside<kRestaurant>, 1.5f, goTo<kRestaurant>},
    {"muchang", outside<kRanch>, 1.5f, goTo<kRanch>},
    {"nongchang", outside<kFarm>, 1.5f, goTo<kFarm>},
    {"cangku", in<kRestaurant>, 1, browseWarehouse},
    {"cangku_muchang", in<kRanch>, 1.5f, browseWarehouse},
    {"cangku_nongchang", in<kFarm>, 1.5f, browseWarehouse},
    {"cunqianguan", kAlways, 0, open<CunQianGuanView>},
};

}  // namespace

std::span<const HudButton> hudButtons() {
    // The array has static storage, so pointers to its rows, such as ZhuUiView::pressed_, stay
    // valid.
    return kButtons;
}

}  // namespace tansyfold
