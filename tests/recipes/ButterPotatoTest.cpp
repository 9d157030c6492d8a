#include "game/cooking/panels/ShiBaiView.h"
#include "game/recipes/butter_potato/HuangYouTuDou1View.h"
#include "game/recipes/butter_potato/HuangYouTuDou2View.h"
#include "game/recipes/butter_potato/HuangYouTuDou3View.h"
#include "game/recipes/butter_potato/HuangYouTuDouPeiGenView.h"
#include "support/Cook.h"

namespace tansyfold {
namespace {

using Board = HuangYouTuDou1View;
using Oven = HuangYouTuDou2View;
using Plate = HuangYouTuDou3View;

constexpr Vec2 kButterTip{0.24f, 0.92f};

/// A cook who knows this recipe, stage by stage.
struct PotatoCook : Cook {
    explicit PotatoCook(Outset outset = afterTutorial(), HostScript script = {})
        : Cook(Dish::kButterPotato, "butter_potato", std::move(outset), std::move(script)) {}

    void peelPotatoes() {
        for (GAME_STEP potato : {Board::kPeelFirst, Board::kPeelSecond}) {
            reach(potato);
            carry("pi/panzi/tudou", "pi/zhenban");
            peel();
        }
    }
    void fillTray() {
        peelPotatoes();
        cut("pi/jindu/*");
        reach(Board::kPullFoil);
        trace("kaopan/jindu/jindu1");
        reach(Board::kCutFoil);
        cut("kaopan/jindu/jindu2");
        carry("pi/zhenban/*/*", "kaopan/kaopan");
        EXPECT_EQ(step(), Board::kFillTray);
        carry("pi/zhenban/*/*", "kaopan/kaopan");
        pressNext();
    }
    void bake() {
        fillTray();
        reach(Oven::kOpenDoor);
        trace("jindu/jindu1");
        reach(Oven::kShutDoor);
        trace("jindu/jindu2");
        reach(Oven::kSwitchOn);
        press("kaiguan");
        reach(Oven::kBaked);
    }
    void takeOut() {
        press("kaiguan");
        trace("jindu/jindu1");
        reach(Oven::kEnd);
        pressNext();
    }
    void addPepper() {
        reach(Plate::kAskForPepper);
        carry("hujiao", "chengpin");
        reach(Plate::kAskForBacon);
    }
    void addToppings() {
        addPepper();
        press("peigen");
        cut("jindu/*");
        reach(Plate::kAskForButter);
        carry("huangyou", "chengpin", kButterTip);
    }
};

using ButterPotatoWindows = AtEveryWindow;
PLAY_AT_EVERY_WINDOW(ButterPotatoWindows);

TEST_P(ButterPotatoWindows, IsCookedByTouchAlone) {
    PotatoCook cook{afterTutorial({}, GetParam())};
    cook.bake();
    cook.takeOut();
    cook.addToppings();
    cook.expectDishFinished();
}

}  // namespace
}  // namespace tansyfold
