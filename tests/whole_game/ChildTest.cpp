#include "farm/Homesteads.h"
#include "game/restaurant/shop/ChongZhiView.h"
#include "whole_game/Child.h"

namespace tansyfold {
namespace {

TEST(Child, ClosesAPanelThatOpenedOverTheRingBeforeFollowingIt) {
    // On this window the ring of the first pen falls on the shop's video button.
    Child child{afterTutorial({{"muchang_xinshou", 48}}, kWideWindow)};
    child.enter(kRanch.scene);
    kRanch.buyStarter(child, 1);
    farming::tapAndSettle(child, "chognzhi");
    ASSERT_TRUE(child.sees<ChongZhiView>() && child.find("xinshou_quan"));
    child.settle();
    EXPECT_FALSE(child.find("xinshou_quan"));
}

}  // namespace
}  // namespace tansyfold
