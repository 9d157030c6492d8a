#include "game/cooking/panels/ShiBaiView.h"
#include "game/recipes/butter_potato/HuangYouTuDou2View.h"
#include "game/recipes/butter_potato/HuangYouTuDou3View.h"
#include "game/services/SDKManager.h"
#include "game/shell/AppDelegate.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/overlays/RewardShow.h"
#include "support/Cook.h"
#include "support/Restaurant.h"

namespace tansyfold {
namespace {

/// A panel that offers a video: the way to it, its buttons, and what its reward adds to which number.
struct Offer {
    const char* name;
    void (*open)(Cook&);
    const char* videoButton;
    /// A button that would spoil the reward if it were pressed before the reward has come.
    const char* otherButton;
    int (*measure)(Cook&);
    int reward;

    friend std::ostream& operator<<(std::ostream& out, const Offer& offer) { return out << offer.name; }
};

void takeThePotatoes(Cook& cook) {
    takeToWarehouse(cook, Dish::kButterPotato);
    tickNeeds(cook);
    cook.tap("zhizuo/zhizuo");
}

void finishADish(Cook& cook) {
    goAndCook(cook, Dish::kButterPotato);
    cook.finishDish();
}

void burnADish(Cook& cook) {
    goAndCook(cook, Dish::kButterPotato);
    cook.playTo(HuangYouTuDou2View::kBaked);
    cook.waitFor<ShiBaiView>();
}

int coins(Cook& cook) {
    return cook.saved("jinbi");
}

int portions(Cook& cook) {
    return cook.saved("cai1_num");
}

int bakesRescued(Cook& cook) {
    return cook.sees<HuangYouTuDou3View>() && !cook.sees<ShiBaiView>() ? 1 : 0;
}

constexpr Offer kOffers[] = {
    {"PiggyBank", [](Cook& cook) { cook.tap("cunqianguan"); }, "shipin", "close", coins, 370},
    {"Shop", [](Cook& cook) { cook.tap("chognzhi"); }, "shipin", "close", coins, 200},
    {"QuickCooking", takeThePotatoes, "shipin", "zhizuo", portions, 5},
    {"SecondBatch", finishADish, "shipin", "jixu", portions, 5},
    {"SkippedStep", burnADish, "chongzhi", "close", bakesRescued, 1},
};

/// The game at a panel's offer, with the desktop's own show for a video.
class Rewards : public testing::TestWithParam<Offer> {
protected:
    void SetUp() override {
        SDKManager::getInstance().setHost(desktop);
        cook.enter(CURRENTSCENE::kRestaurant);
        offer.open(cook);
        cook.wait(1);
        before = offer.measure(cook);
    }

    void startTheShow() {
        cook.tap(offer.videoButton);
        ASSERT_TRUE(cook.sees<RewardShow>());
        EXPECT_EQ(cook.musicVolume(), 0);
    }
    int gained() {
        cook.wait(4);
        EXPECT_EQ(cook.musicVolume(), 1);
        return offer.measure(cook) - before;
    }

    const Offer& offer = GetParam();
    DesktopHost desktop{false, [](HostEvent event) { AppDelegate::report(event); }};
    Cook cook{afterTutorial({{"jinbi", 500}, {"cunqianguan", 370}, {"cai1_zhizuo", 2}})};
    int before = 0;
};

INSTANTIATE_TEST_SUITE_P(, Rewards, testing::ValuesIn(kOffers), testing::PrintToStringParamName());

TEST_P(Rewards, ComeOnceForAWholeShowAndNeverForPartOfOne) {
    startTheShow();
    cook.wait(2.5);
    cook.gallery(std::string("desktop/show_over_") + offer.name);
    cook.tap("close");
    EXPECT_EQ(gained(), 0);

    // An impatient child presses the panel's buttons the moment they are back in sight.
    startTheShow();
    ASSERT_TRUE(cook.waitUntil([this] { return !cook.find("video_loading"); }, 4));
    cook.tap(offer.videoButton);
    ASSERT_FALSE(cook.sees<RewardShow>());
    cook.tap(offer.otherButton);
    EXPECT_EQ(gained(), offer.reward);

    AppDelegate::report(HostEvent::kRewardVideoCloseComplete);
    EXPECT_EQ(gained(), offer.reward);
}

}  // namespace
}  // namespace tansyfold
