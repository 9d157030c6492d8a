/*
 * Follows the game from its start to the home screen. Without consent the privacy panel holds
 * everything up; after it come the permission page, the logo, the loading view and the home view,
 * in that order. The logo also waits for the host's splash to close and uses its time on screen to
 * prepare the kinds of draw, which two tests observe through a recording graphics layer. The last
 * test checks the home screen's layout in three window shapes.
 */
#include <gtest/gtest.h>

#include "game/services/privacy/YinSiView.h"
#include "game/shell/AppDelegate.h"
#include "game/shell/LoadingView.h"
#include "game/shell/LogoView.h"
#include "game/shell/home/HomeView.h"
#include "player/Player.h"
#include "support/Devices.h"

namespace tansyfold {
namespace {

TEST(Launch, AFirstLaunchReachesTheRestaurantByTouchAndTheSecondSkipsConsent) {
    Player player;
    player.gallery("shell/consent");
    player.tap("yinsi_lianjie");
    player.tap("yinsi_ertong_lianjie");
    EXPECT_EQ(player.asked(HostCall::kOnYinSiZhengCe), 1);
    EXPECT_EQ(player.asked(HostCall::kOnYinSiZhengCeErTong), 1);

    player.tap("agree");
    EXPECT_EQ(player.saved("yinsi_agree"), 1);
    player.wait(0.2);
    player.tap("btn_ok");  // too early: the page is still growing
    player.wait(0.2);
    player.gallery("shell/permission");
    player.tap("btn_ok");
    player.waitFor<LogoView>(0.6);
    EXPECT_EQ(player.saved("isAuthority"), 1);
    EXPECT_EQ(player.asked(HostCall::kShowAuthority), 1);
    // The music must not have started while the logo is showing.
    EXPECT_EQ(player.journal().count("music", "bg.mp3"), 0);
    EXPECT_FALSE(player.find("xinxi"));
    player.gallery("shell/logo");

    player.waitFor<LoadingView>(1);
    player.wait(1);
    player.gallery("shell/loading");
    player.waitFor<HomeView>(1);
    player.wait(3);
    player.tap("start");
    player.wait(1);
    // Start is tapped twice, a second apart, but its sound is expected once: the second tap must
    // not begin the departure anew. The scene is still kHome at this point and has changed a
    // second later.
    player.tap("start");
    EXPECT_EQ(player.heard("kaishi.mp3"), 1);
    EXPECT_EQ(currentScene(), CURRENTSCENE::kHome);
    player.wait(1);
    EXPECT_EQ(currentScene(), CURRENTSCENE::kRestaurant);

    player.relaunch();
    EXPECT_FALSE(player.sees<YinSiView>());
    EXPECT_TRUE(player.sees<LogoView>());
    player.waitFor<HomeView>(3);
    // The journal lives on through a relaunch, so the count covers both launches.
    EXPECT_EQ(player.asked(HostCall::kOnAllInit), 2) << "once in each launch";
}

TEST(Launch, RefusingThePermissionAsksForNothing) {
    Player player;
    player.tap("agree");
    player.wait(0.4);
    // The choice can be changed until it is confirmed, and the last tap decides. Agreeing in
    // between shows that a refusal also takes back an earlier consent.
    for (const char* face : {"btn_disagree", "btn_agree", "btn_disagree"}) player.tap(face);
    player.gallery("shell/permission_refused");
    player.tap("btn_ok");
    EXPECT_TRUE(player.sees<LogoView>());
    player.wait(1);
    // Looks for the key itself, because a refusal must leave no entry at all, not even a zero.
    EXPECT_FALSE(player.allSaved().contains("isAuthority"));
    EXPECT_EQ(player.asked(HostCall::kShowAuthority), 0);
}

TEST(Launch, WithoutConsentNothingLeadsPastThePanel) {
    Player player;
    // The number of layers must stay the same, which shows that the back key opens no exit dialog
    // over the panel.
    const int layers = stage().root().childCount();
    player.back();
    EXPECT_EQ(stage().root().childCount(), layers);
    player.tap("disagree");
    EXPECT_EQ(player.asked(HostCall::kOnExit), 1);

    // The handle turns false when its node is destroyed. After five seconds this panel has gone
    // and another stands in its place, so neither the passing time nor the host's events have led
    // further.
    const Handle<YinSiView> first = player.sees<YinSiView>();
    AppDelegate::enterBackground();
    AppDelegate::enterForeground();
    AppDelegate::report(HostEvent::kSplashClose);
    player.wait(5);
    EXPECT_FALSE(first);
    EXPECT_TRUE(player.sees<YinSiView>());
    EXPECT_EQ(player.saved("yinsi_agree"), 0);
}

TEST(Launch, TheLogoWaitsForTheSplashToClose) {
    // The host is told not to close the splash by itself. The logo must then stay for as long as
    // it takes, here 20 seconds, until the event is reported by hand.
    Player player{afterConsent(), {.closesSplash = false}};
    player.wait(20);
    EXPECT_TRUE(player.sees<LogoView>());
    EXPECT_EQ(player.asked(HostCall::kShowSplash), 1);
    AppDelegate::report(HostEvent::kSplashClose);
    player.waitFor<HomeView>(2);
}

TEST(Launch, TheFirstPictureDrawsTheLogoInOneKindOfDrawAndTheNextMovesIt) {
    // Declared before the player, which goes on using it through the rewired world and so must be
    // destroyed first.
    RecordingGraphics graphics(0);
    Outset outset = afterConsent();
    outset.rewire = [&graphics](const World& world) { return rewired(world, &graphics); };
    Player player(outset);
    for (int picture = 0; picture < 2; ++picture) {
        // Drawn before the frame is run, so the first picture shows the logo as it is before
        // anything has moved.
        stage().draw(Rect::of(kPlainWindow));
        player.frame();
    }

    ASSERT_EQ(graphics.kindsDrawn.size(), 2);
    // There is one set of kinds for each picture; a single entry means that the whole first
    // picture needs one kind of draw only.
    EXPECT_EQ(graphics.kindsDrawn[0], std::set<std::string>{"replace texture on pixels"});
    EXPECT_GT(graphics.kindsDrawn[1].size(), 1) << "the logo's scene, which turns and nods";
}

TEST(Launch, TheLogoHasEachKindOfDrawPreparedAfterTheFirstPicture) {
    constexpr int kKinds = 20;
    RecordingGraphics graphics(kKinds);
    Outset outset = afterConsent();
    outset.rewire = [&graphics](const World& world) { return rewired(world, &graphics); };
    Player player(outset);
    ASSERT_TRUE(player.sees<LogoView>());
    while (!player.sees<LoadingView>()) {
        stage().draw(Rect::of(kPlainWindow));
        player.frame();
    }

    // Each picture begins with a clear, so this string stands for one kind prepared after each
    // picture: "clear 0 clear 1 clear" and so on up to 19. The first clear comes before any kind,
    // and the extra one at the end is a picture after which nothing was left to prepare.
    std::string prepared = "clear ";
    for (int kind = 0; kind < kKinds; ++kind) prepared += std::to_string(kind) + " clear ";
    EXPECT_TRUE(graphics.notes.starts_with(prepared + "clear ")) << graphics.notes;
}

TEST(Home, EverythingToTouchIsInsideTheWindowAndApartAtEveryShape) {
    for (const Size window : {kPlainWindow, kWideWindow, kSquatWindow}) {
        Player player{afterConsent({}, window)};
        player.waitFor<HomeView>();
        player.wait(3.5);
        player.gallery("shell/home");

        // This node is found by its position, as the last of the matching children; another one
        // added behind it would be measured in its place.
        const Node& age = *player.sees<HomeView>()->children("").back();
        const std::vector<Rect> boxes{player.node("start").worldBox(),
                                      player.node("fcm").worldBox(),
                                      age.worldBox(),
                                      player.node("paopao/#2").worldBox(),
                                      player.node("yinsizhengce/#2").worldBox(),
                                      player.node("kefu").worldBox(),
                                      player.node("common").worldBox(),
                                      player.node("moregames").worldBox()};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // A box lies inside the window if cutting it to the window takes nothing away: one
            // that is 100 wide and sticks out by 10 would keep only 90.
            EXPECT_NEAR(boxes[i].intersection(Rect::of(window)).width, boxes[i].width, 0.01) << i;
            EXPECT_NEAR(boxes[i].intersection(Rect::of(window)).height, boxes[i].height, 0.01) << i;
            // Stopping below i compares each pair once and never a box with itself.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
        }
        // The fox beside the stall is not hidden behind the balloons or the button they rise from.
        const Rect foxHead = player.node("fox").childAt(2).worldBox();
        EXPECT_FALSE(foxHead.intersects(player.node("moregames").worldBox()));
        for (const Node* balloon : player.node("addMoreView/root").children())
            EXPECT_FALSE(foxHead.intersects(balloon->childAt(1).worldBox())) << "balloon " << balloon->tag();
        player.tap("fcm");
        EXPECT_EQ(player.asked(HostCall::kShowZfcmJiSuan), 1);
    }
}

}  // namespace
}  // namespace tansyfold
