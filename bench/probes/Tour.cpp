/*
 * Plays through the game by script on a `TimedCook`, which measures every frame along the way. The
 * tour visits home, the restaurant, the land, the warehouse and a run of recipes, and tells its
 * readings once at the end. The other probe goes round a fixed circle of scenes and tells only the
 * resident memory before and after. Both first wait for the logo to pass.
 */
#include <algorithm>

#include "Meter.h"
#include "game/cooking/panels/ZhiZuoJiaBeiView.h"
#include "game/progress/days/DayView.h"
#include "game/progress/food/CaiManager.h"
#include "game/progress/level/ShengJiView.h"
#include "game/progress/level/TongGuanView.h"
#include "game/progress/purchase/GouMaiBuGouView.h"
#include "game/restaurant/warehouse/CangKuKuaiSuView.h"
#include "game/services/privacy/KeFuView.h"
#include "game/services/promotion/TuiChuView.h"
#include "game/services/rating/PingFenView.h"
#include "game/shell/UiLayer.h"
#include "game/shell/language/LanguageView.h"
#include "probes/Probes.h"
#include "probes/TimedCook.h"
#include "support/Farming.h"
#include "support/Restaurant.h"

namespace tansyfold {
namespace {

using enum CURRENTSCENE;

constexpr double kLook = 1.5;
constexpr double kLogoSeconds = 10;

// Closes by emptying the whole layer, so it works for any panel without knowing its button. The
// second wait lets the frames after closing be measured too.
void lookAndClose(Cook& cook) {
    cook.wait(kLook);
    UiLayer::getInstance().removeChildren();
    cook.wait(kLook);
}

/// For the panels that take long to earn, or that no button leads to.
template <class... Panels>
void openEach(Cook& cook) {
    ((UiLayer::getInstance().open<Panels>(), lookAndClose(cook)), ...);
}

void runRestaurant(Cook& cook) {
    cook.enter(kRestaurant);
    for (const char* button : {"chognzhi", "zhuangxiu", "renwu", "chengjiu", "caidan", "cunqianguan"}) {
        cook.tap(button);
        lookAndClose(cook);
    }
    serveCustomers(cook, 6);
    // Opened directly, after the customers are served.
    openEach<DayView, ShengJiView, TongGuanView, PingFenView, GouMaiBuGouView>(cook);
}

void workTheLand(Cook& cook) {
    using namespace farming;
    cook.enter(kFarm);
    // The busy save has this plot in use, so the harvest comes before the new crop. The ranch
    // below goes the same way.
    harvest(cook, 1);
    plant(cook, 1, NONGCHANG_TYPE::kCarrot);
    speedUp(cook, 1);
    upgrade(cook, 2);
    cook.enter(kRanch);
    harvest(cook, 1);
    stock(cook, 1, MUCHANG_TYPE::kHen);
    speedUp(cook, 1);
    upgrade(cook, 2);
}

void enterRecipe(Cook& cook, Dish dish) {
    // The dish must be set first, since the scene is entered for the dish that is chosen.
    CaiManager::getInstance().setZhiZuoCai(dish);
    cook.enter(Cook::sceneOf(dish));
}

}  // namespace

void probeTour() {
    // Declared before the cook, which keeps a reference to it and is destroyed first.
    TimedDevices devices;
    TimedCook cook(devices, 8);
    cook.wait(kLogoSeconds);
    cook.enter(kHome);
    openEach<LanguageView, KeFuView, TuiChuView>(cook);
    runRestaurant(cook);
    workTheLand(cook);
    CaiManager::getInstance().setZhiZuoCai(Dish::kSteak);
    cook.enter(kWarehouse);
    openEach<CangKuKuaiSuView>(cook);
    // Counts through the ids, so it needs the dishes between these two to be numbered without a
    // gap.
    for (int id = idOf(Dish::kButterPotato); id <= idOf(Dish::kGrapeJuice); ++id) {
        enterRecipe(cook, Dish{id});
        // A recipe counts as played when this panel appears; the wait after it measures the panel
        // as well.
        cook.playUntil([&] { return cook.sees<ZhiZuoJiaBeiView>(); });
        cook.wait(kLook);
    }
    cook.tellReadings();
}

void probeSceneSwitches() {
    TimedDevices devices;
    // Draws one frame in 45, as no frame times are told here.
    TimedCook cook(devices, 45);
    cook.wait(kLogoSeconds);
    // Ten switches a round.
    const auto goRound = [&cook](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            // Two dishes, each with its recipe and four more scenes, make the ten.
            for (const Dish dish : {Dish::kPotatoSalad, Dish::kCurryChicken}) {
                enterRecipe(cook, dish);
                for (const CURRENTSCENE scene : {kWarehouse, kFarm, kRanch, kRestaurant}) cook.enter(scene);
            }
        }
        // The one in which the last switch gives back the memory that it freed.
        cook.frame();
        return meter::residentMemory();
    };
    // These 20 switches visit every scene of the circle, so what a first visit loads and keeps is
    // already in "before".
    meter::tell("before", goRound(2));
    // 20 rounds of ten are the 200 switches over which growth is reported.
    meter::tell("after", goRound(20));
}

}  // namespace tansyfold
