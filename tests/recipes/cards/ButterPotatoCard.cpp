/*
 * Answers the current step of the butter potato recipe with one gesture, so cooking the dish takes
 * repeated calls. The board, oven and plate steps share one switch, which compiles only while
 * their values differ, and a step without a case gets no gesture.
 */
#include "game/recipes/butter_potato/HuangYouTuDou1View.h"
#include "game/recipes/butter_potato/HuangYouTuDou2View.h"
#include "game/recipes/butter_potato/HuangYouTuDou3View.h"
#include "game/recipes/butter_potato/HuangYouTuDouPeiGenView.h"
#include "recipes/cards/Cards.h"
#include "support/Cook.h"

namespace tansyfold {

void playButterPotatoStep(Cook& cook) {
    using Board = HuangYouTuDou1View;
    using Oven = HuangYouTuDou2View;
    using Plate = HuangYouTuDou3View;
    constexpr Vec2 kButterTip{0.24f, 0.92f};

    // Asked before the switch because this panel is told by its type and not by its step; its cuts
    // are the same whatever step it reports.
    if (cook.view().as<HuangYouTuDouPeiGenView>()) return cook.cut("jindu/*");
    switch (cook.step()) {
    case Board::kPeelFirst:
    case Board::kPeelSecond:
        return cook.carry("pi/panzi/tudou", "pi/zhenban");
    case Board::kQuarter:
        return cook.cut("pi/jindu/*");
    case Board::kPullFoil:
        return cook.trace("kaopan/jindu/jindu1");
    case Board::kCutFoil:
        return cook.cut("kaopan/jindu/jindu2");
    case Board::kFillTray:
        return cook.carry("pi/zhenban/*/*", "kaopan/kaopan");

    // The door is opened twice along the same path, before baking and after switching off.
    case Oven::kOpenDoor:
    case Oven::kSwitchedOff:
        return cook.trace("jindu/jindu1");
    case Oven::kShutDoor:
        return cook.trace("jindu/jindu2");
    case Oven::kSwitchOn:
    case Oven::kBaked:
        return cook.press("kaiguan");

    case Plate::kAskForPepper:
        return cook.carry("hujiao", "chengpin");
    case Plate::kAskForBacon:
        return cook.press("peigen");
    case Plate::kAskForButter:
        return cook.carry("huangyou", "chengpin", kButterTip);
    }
}

}  // namespace tansyfold
