/*
 * Covers what is meant for parents: the rating prompt, the help panel with its stored permission,
 * the policy button on the home screen, and the screenshot panel. Scenes are entered and buttons
 * tapped as a player would, then the host calls, the saved values and the written picture are
 * checked.
 */
#include <gtest/gtest.h>

#include "engine/ports/ImageCodec.h"
#include "game/services/privacy/KeFuView.h"
#include "game/services/rating/PingFenView.h"
#include "game/services/screenshot/PrintScreenView.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/UiLayer.h"
#include "player/Player.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

/// Enters the restaurant until the rating prompt comes; 0 if it does not.
int visitsUntilPrompt(Player& player) {
    // Eight visits are one more than the expected seven, so a prompt that comes a visit late
    // returns 8 and a missing one returns 0.
    for (int visit = 1; visit <= 8; ++visit) {
        player.enter(CURRENTSCENE::kRestaurant);
        if (player.sees<PingFenView>()) return visit;
    }
    return 0;
}

TEST(Rating, IsAskedForOnEverySeventhVisitUntilItIsGiven) {
    for (const int language : {1, 2}) {
        Player player{afterTutorial({{"language", language}})};
        // Both ways of declining restart the count, so the next prompt is again seven visits away.
        for (const char* declining : {"quxiao", "bg/close"}) {
            ASSERT_EQ(visitsUntilPrompt(player), 7);
            player.gallery("services/rating_" + std::to_string(language));
            player.tap(declining);
            player.wait(0.6);
            EXPECT_FALSE(player.sees<PingFenView>());
        }
        ASSERT_EQ(visitsUntilPrompt(player), 7);
        player.tap("queren");
        EXPECT_EQ(player.asked(HostCall::kOnCommon), 1);
        // The relaunch shows that the given rating is remembered in the saved data and not just
        // for the running game.
        player.relaunch();
        EXPECT_EQ(visitsUntilPrompt(player), 0);
    }
}

TEST(Rating, IsNotAskedForDuringTheTutorial) {
    Player player{afterConsent()};
    EXPECT_EQ(visitsUntilPrompt(player), 0);
}

TEST(HomeServices, ReachTheHostAndKeepThePermission) {
    Player player{afterConsent({{"language", 8}})};
    player.enter(CURRENTSCENE::kHome);
    player.tap("yinsizhengce/#8");
    // A press that is dragged off the button must not count as a tap, so the policy is requested
    // once in total.
    player.drag(Rig::centreOf(player.node("yinsizhengce/#8")), {600, 400});
    player.tap("common");
    EXPECT_EQ(player.asked(HostCall::kOnYinSiZhengCe), 1);
    EXPECT_EQ(player.asked(HostCall::kOnCommon), 1);

    for (const auto& [face, stored] : {std::pair{"btn_agree", 1}, {"btn_disagree", 0}}) {
        player.tap("kefu");
        player.wait(0.6);
        player.gallery(std::string("services/help_") + face);
        player.tap(face);
        // The default of -1 keeps a stored 0 apart from a value that was never saved.
        EXPECT_EQ(player.saved("isAuthority", -1), stored);
        player.tap("close");
        player.wait(0.6);
        EXPECT_FALSE(player.sees<KeFuView>());
    }
}

TEST(Screenshot, IsWrittenOnceAndHandedOverOnlyWhenItWas) {
    TempFolder folder;
    Player player{afterTutorial()};
    player.enter(CURRENTSCENE::kFarm);
    const Vec2 coinCounter = Rig::centreOf(player.node("xinxi/jinbi"));
    const auto atTheCounter = [&](const Image& image) {
        // Image rows run from the top down while scene positions run from the bottom up, so the
        // row is the height minus y.
        return image.at(static_cast<int>(coinCounter.x), image.height() - static_cast<int>(coinCounter.y));
    };
    // This sample is taken before the panel opens, as the colour with the counter on screen.
    const Color withHud = atTheCounter(player.picture());
    UiLayer::getInstance().add<PrintScreenView>();
    player.wait(0.5);
    player.gallery("services/screenshot");

    for (const std::string& path :
         {std::string(), folder / "no/such/folder.png", folder / "a.png", folder / "b.png"}) {
        player.host().script.replies[HostCall::kGetSDPictures] = path;
        player.tap("photo");
        player.wait(0.4);
    }
    // Four taps bring only three requests for a path: once a picture is written, tapping again
    // starts nothing.
    EXPECT_EQ(player.asked(HostCall::kGetSDPictures), 3);
    EXPECT_EQ(player.asked(HostCall::kSavePrintScreen), 2);
    const Image written = stage().images().decode(folder.read("a.png"));
    // The sampling point is in window units, so the picture has to have the window's width for the
    // comparison to hit the same spot.
    ASSERT_EQ(written.width(), 1210);
    EXPECT_NE(atTheCounter(written), withHud);

    player.tap("close");
    player.wait(0.6);
    EXPECT_FALSE(player.sees<PrintScreenView>());
    EXPECT_TRUE(EffectLayer::getInstance().visible());
}

}  // namespace
}  // namespace tansyfold
