/*
 * Checks how advertising reacts to the host, which is scripted: the tests send host events through
 * report and count the calls the game makes in return. Banners and interstitials depend on the
 * scene entered and on the time since the last one. Reward videos run through a small panel that
 * registers as the one to be paid, and the tests decide when and how the video ends.
 */
#include <gtest/gtest.h>

#include "game/progress/state/DataManager.h"
#include "game/services/ads/RewardTaker.h"
#include "game/services/ads/RewardVideoFailView.h"
#include "game/services/ads/RewardVideoManager.h"
#include "game/shell/AppDelegate.h"
#include "game/shell/UiLayer.h"
#include "ui/Props.h"

namespace tansyfold {
namespace {

using enum CURRENTSCENE;

void report(Player& player, HostEvent event, std::string text = "") {
    AppDelegate::report(event, std::move(text));
    // One frame is run so that the effects of the event are in place before the caller checks
    // them.
    player.frame();
}

TEST(Banner, ItsBackdropShowsOnlyWhileOneIsWantedAndLoaded) {
    BlankStage player{kPlainWindow,
                      {.replies = {{HostCall::kGetBannerWidth, "320"}, {HostCall::kGetBannerHeight, "50"}}}};
    report(player, HostEvent::kBannerSuccess);
    player.enter(kRestaurant);
    EXPECT_EQ(player.asked(HostCall::kShowBanner), 0);
    EXPECT_FALSE(player.find("banner_bg"));

    player.enter(kWarehouse);
    EXPECT_EQ(player.asked(HostCall::kShowBanner), 1);
    const Rect backdrop = player.node("banner_bg").childAt(0).worldBox();
    // The backdrop is 15 larger than the reported 320 by 50 in both directions, which gives 335 by
    // 65. It starts at (875, 615) and ends at x 1210 and y 680.
    EXPECT_EQ(backdrop, (Rect{1210 - 335, 680 - 65, 335, 65}));
    EXPECT_FALSE(backdrop.intersects(player.node("cunqianguan").worldBox()));

    // The scene is changed directly and no frame is run afterwards, so the backdrop has to be gone
    // at once.
    ScreenManager::getInstance().changeScene(kFarm);
    EXPECT_FALSE(player.find("banner_bg"));
}

TEST(Banner, OneThatThePlayerClosedStaysAwayForAMinute) {
    BlankStage player;
    player.enter(kWarehouse);
    EXPECT_FALSE(player.find("banner_bg"));
    report(player, HostEvent::kBannerSuccess);
    EXPECT_TRUE(player.find("banner_bg"));
    report(player, HostEvent::kBannerClose);
    EXPECT_FALSE(player.find("banner_bg"));

    // This wait stops just short of the minute, and the scene entries that follow use up the rest.
    // Entering kFarm leaves the count at 1; the warehouse then asks for a second banner.
    player.wait(58);
    player.enter(kFarm);
    EXPECT_EQ(player.asked(HostCall::kShowBanner), 1);
    player.enter(kWarehouse);
    EXPECT_EQ(player.asked(HostCall::kShowBanner), 2);
    EXPECT_FALSE(player.find("banner_bg")) << "the new one has not loaded yet";
}

TEST(Interstitial, AtMostOneInFortySecondsAndNoneInTheRestaurant) {
    BlankStage player;
    const auto askedOnEntering = [&](CURRENTSCENE scene) {
        // Clearing the journal first makes the returned count cover this one entry, not the whole
        // run.
        player.journal().events.clear();
        player.enter(scene);
        return player.asked(HostCall::kShowInterstitial);
    };
    EXPECT_EQ(askedOnEntering(kRestaurant), 0);
    EXPECT_EQ(askedOnEntering(kFriedShrimp), 1);
    // After 36 seconds the entry into kFarm is still too early. By the next entry the forty
    // seconds have passed.
    player.wait(36);
    EXPECT_EQ(askedOnEntering(kFarm), 0);
    EXPECT_EQ(askedOnEntering(kWarehouse), 1);
}

TEST(HostReports, InstalledPackagesAreNoted) {
    BlankStage player;
    // The doubled and the trailing comma produce empty pieces, which must not turn into package
    // names.
    report(player, HostEvent::kSetAppList, "org.example.one,,org.example.two,");
    EXPECT_EQ(DataManager::getInstance().getAppList(),
              (std::vector<std::string>{"org.example.one", "org.example.two"}));
}

/// A panel with a video button, that counts its rewards.
class OfferPanel : public SUIView, public RewardTaker {
public:
    // The counter is kept by reference, so it has to outlive any reward paid to this panel.
    explicit OfferPanel(int& rewards) : rewards_(rewards) {}
    void onVideoReward() override { ++rewards_; }

private:
    void onRun() override {
        addButton(addProp(*this, "shipin", {300, 300}),
                  [this] { RewardVideoManager::getInstance().watchVideoFor(*this); });
    }

    int& rewards_;
};

struct RewardVideo : testing::Test {
    // Members are set up in this order: the stage first, then the counter, then the panel that
    // refers to it. With kLeftOpen the host does not end the video itself, so the tests report the
    // end.
    BlankStage player{kPlainWindow, {.video = HostScript::Video::kLeftOpen}};
    int rewards = 0;
    Handle<OfferPanel> offer = UiLayer::getInstance().open<OfferPanel>(rewards);

    void end(HostEvent how) {
        report(player, how);
        player.wait(0.25);
    }
};

TEST_F(RewardVideo, PaysOnceForEachVideoWatchedToItsEnd) {
    for (const int paid : {1, 2}) {
        player.tap("shipin");
        EXPECT_EQ(player.musicVolume(), 0);
        // This report makes a video available for the next offer. Without it the second round's
        // tap would ask for nothing, as the early-close test shows.
        report(player, HostEvent::kRewardVideoSuccess);
        player.tap("shipin");  // behind the waiting panel
        EXPECT_EQ(player.asked(HostCall::kShowRewardVideo), paid);
        player.wait(0.5);
        player.gallery("shell/video_loading");

        report(player, HostEvent::kRewardVideoCloseComplete);
        EXPECT_EQ(player.musicVolume(), 1);
        EXPECT_FALSE(player.find("video_loading"));
        // The end of the same video is reported twice more. Neither may pay, so the total equals
        // the number of the round.
        end(HostEvent::kRewardVideoCloseComplete);
        end(HostEvent::kRewardVideoCloseComplete);
        EXPECT_EQ(rewards, paid);
        EXPECT_EQ(RewardVideoManager::getInstance().getOpenLock(), offer.get()) << "it still waits";
    }
}

TEST_F(RewardVideo, AnEarlyClosePaysNothingAndTheNextOfferWaitsForAVideo) {
    player.tap("shipin");
    end(HostEvent::kRewardVideoClose);
    EXPECT_EQ(player.musicVolume(), 1);

    player.tap("shipin");
    // No kRewardVideoSuccess came after the first video, so this tap opens no waiting panel and
    // the number of requests stays at 1. An end reported now belongs to no video and pays nothing.
    EXPECT_FALSE(player.find("video_loading"));
    EXPECT_EQ(player.asked(HostCall::kShowRewardVideo), 1);
    end(HostEvent::kRewardVideoCloseComplete);
    EXPECT_EQ(rewards, 0);
}

TEST_F(RewardVideo, APanelThatHasGoneIsNotPaid) {
    player.tap("shipin");
    offer->remove();
    end(HostEvent::kRewardVideoCloseComplete);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(RewardVideoManager::getInstance().getOpenLock(), nullptr);
    EXPECT_FALSE(player.find("video_loading"));
}

TEST_F(RewardVideo, ASceneSwitchForgetsWhoWasWaiting) {
    player.tap("shipin");
    ScreenManager::getInstance().changeScene(kEmpty);
    end(HostEvent::kRewardVideoCloseComplete);
    // The panel itself outlives the switch, so the missing reward comes from the dropped
    // registration and not from the panel being gone.
    EXPECT_TRUE(offer);
    EXPECT_EQ(rewards, 0);
}

TEST_F(RewardVideo, TheFailureNoticeCanBeDismissed) {
    UiLayer::getInstance().open<RewardVideoFailView>();
    player.wait(0.5);
    player.gallery("shell/video_failed");
    player.tap("ok");
    EXPECT_FALSE(player.sees<RewardVideoFailView>());
}

}  // namespace
}  // namespace tansyfold
