/*
 * Checks the change from one scene to another and the placing of layouts in the window. During a
 * change a loading view covers the stage while the old scene is cleared away and the new one is
 * put in, and the tests hold this to fixed times on the journal's clock. They also check that
 * memory is returned only after old pictures and the cover have gone, and that a newer change wins
 * over a running one.
 */
#include <gtest/gtest.h>

#include "engine/draw/Picture.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/LoadingView.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UiLayer.h"
#include "game/shell/home/HomeView.h"
#include "game/ui/HeadManager.h"
#include "game/ui/SUIView.h"
#include "ui/Props.h"

namespace tansyfold {
namespace {

TEST(SceneSwitch, TheCoverHidesTheSwapAndKeepsItsTimes) {
    BlankStage player;
    // The old view, a pop-up, a click head and a looping sound are all set up here, as a change of
    // scene has to clear away each of them.
    const Handle<Node> oldView = player.put<Node>();
    const Handle<Node> popUp = UiLayer::getInstance().open<SUIView>();
    HeadManager::addClickHead(*oldView);
    sound().playLoopEffect("doudou.mp3");

    const double began = player.journal().now;
    // Gives the time since the change began, not since the last call, so the expected 0.6, 1.3 and
    // 3.0 seconds lie on one time line.
    const auto when = [&](const std::function<bool()>& happened) {
        player.waitUntil(happened, 4);
        return player.journal().now - began;
    };
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kHome);
    EXPECT_FALSE(player.find("click_head"));
    EXPECT_NEAR(when([&] { return !oldView; }), 0.6, 0.02);
    EXPECT_FALSE(popUp);
    EXPECT_TRUE(player.loops().empty());
    EXPECT_NEAR(when([&] { return player.sees<HomeView>(); }), 1.3, 0.02);
    EXPECT_EQ(player.journal().count("music", "bg.mp3"), 1);
    // The home view is already there at 1.3 seconds, but the cover stays until 3.0 and must keep
    // touches from it.
    player.tap("fcm");
    EXPECT_EQ(player.asked(HostCall::kShowZfcmJiSuan), 0) << "the cover takes the touch";
    EXPECT_NEAR(when([&] { return !player.sees<LoadingView>(); }), 3.0, 0.04);
}

TEST(SceneSwitch, TheFreeMemoryIsGivenBackOnceTheOldSceneAndTheCoverHaveGone) {
    int given = 0;
    // A weak pointer watches the picture without keeping it alive, which a shared one would do and
    // so spoil the check.
    std::weak_ptr<Picture> oldPicture;
    Handle<LoadingView> cover;
    bool allWasGone = false;
    Outset outset = afterTutorial();
    outset.rewire = [&](World world) {
        // The hook writes to the locals above, so they are declared before the player and outlive
        // it.
        world.returnFreeMemory = [&] {
            ++given;
            allWasGone = oldPicture.expired() && !cover;
        };
        return world;
    };
    Player player(outset);
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kEmpty, false);
    player.frame();
    // Small enough for the picture cache to keep it after its sprite has gone, until the cover clears it.
    oldPicture = MainLayer::getInstance().add<Sprite>("farm/beetle.png").picture();

    ScreenManager::getInstance().changeScene(CURRENTSCENE::kHome);
    // Taken while the cover is up; an empty handle would make the hook believe that the cover had
    // already gone.
    cover = player.sees<LoadingView>();
    player.waitUntil([&] { return given > 0; }, 4);
    // One more second gives a second call the time to happen, so the count proves that the memory
    // is returned once.
    player.wait(1);
    EXPECT_EQ(given, 1);
    EXPECT_TRUE(allWasGone);
}

TEST(SceneSwitch, ALaterSwitchReplacesOneThatIsUnderWay) {
    BlankStage player;
    ScreenManager::getInstance().changeScene(CURRENTSCENE::kHome);
    // One second lies between the removal of the old scene at 0.6 and the arrival of the home view
    // at 1.3, so the first change is interrupted halfway and its view must never appear.
    player.wait(1);
    player.enter(CURRENTSCENE::kEmpty);
    EXPECT_EQ(MainLayer::getInstance().childCount(), 0);
    EXPECT_EQ(player.asked(HostCall::kOnAllInit), 0);
}

TEST(Layout, EachPlacementPutsTheDesignWhereItsNameSays) {
    // In this window a fitted design is 2420 x 1360.
    Rig rig{{.window = {3000, 1360}}};
    const auto boxOf = [](Layout layout) {
        return ReaderManager::getNodeFromStudio("qx_csb/zhu_ui_you1.csb", layout)->box();
    };

    using enum ALIGNTYPE;
    // The unscaled design is 1210 x 680, half the fitted size. On the right its corner is at 3000
    // - 1210 = 1790, at the top it is at 1360 - 680 = 680, and centring halves both to 895 and
    // 340.
    const std::pair<ALIGNTYPE, Vec2> kCorners[] = {
        {kOrigin, {0, 0}},     {kCentred, {895, 340}}, {kBottomLeft, {0, 0}},     {kTopLeft, {0, 680}},
        {kLeft, {0, 340}},     {kTop, {895, 680}},     {kBottomRight, {1790, 0}}, {kTopRight, {1790, 680}},
        {kRight, {1790, 340}}, {kBottom, {895, 0}},
    };
    for (const auto& [align, corner] : kCorners) {
        const Rect box = boxOf({align, SCALETYPE::kNone});
        EXPECT_TRUE(near({box.x, box.y}, corner)) << static_cast<int>(align);
    }

    using enum SCALETYPE;
    // The window is 3000 / 1210 = 2.48 times as wide as the design and twice as high. kFill takes
    // the larger factor, which gives a height of 1686, kFit the smaller one, and kStretch uses
    // each for its own direction.
    const std::pair<SCALETYPE, Vec2> kSizes[] = {
        {kFill, {3000, 1686}},     {kFit, {2420, 1360}},       {kStretch, {3000, 1360}},
        {kFitWidth, {3000, 1686}}, {kFitHeight, {2420, 1360}},
    };
    for (const auto& [scale, size] : kSizes) {
        const Rect box = boxOf({kTopRight, scale});
        EXPECT_TRUE(near({box.width, box.height}, size)) << static_cast<int>(scale);
        // The alignment must hold after scaling too: with kFill the box is 326 higher than the
        // window, and the excess hangs out at the bottom while the top right corner stays in
        // place.
        EXPECT_TRUE(near({box.right(), box.top()}, {3000, 1360})) << static_cast<int>(scale);
    }
}

}  // namespace
}  // namespace tansyfold
