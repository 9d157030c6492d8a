/*
 * Plays the tutorial through a Player who taps nodes on the stage, then checks the saved step and
 * what is left on screen. A shared helper waits for the ring, checks where it stands and taps it,
 * so a test reads as a chain of targets in lesson order. The manager is reached through
 * getInstance, so a test that starts in mid-lesson sets its index after building the Player. One
 * test plays nothing and feeds the manager a run of step numbers to check the layout.
 */
#include <gtest/gtest.h>

#include "game/progress/achievements/ChengJiuView.h"
#include "game/progress/purchase/GouMaiView.h"
#include "game/progress/tasks/RenWuView.h"
#include "game/progress/tutorial/XinShouDuiHuaView.h"
#include "game/progress/tutorial/XinShouManager.h"
#include "game/progress/tutorial/XinShouQuanView.h"
#include "game/shell/XinShouLayer.h"
#include "game/ui/HeadManager.h"
#include "progress/Panels.h"

namespace tansyfold {
namespace {

/// Waits for the ring, checks that it is on `target`, and taps its middle as a child would.
void followRingTo(Player& player, std::string_view target) {
    // The position is copied before the wait, and that same point is tapped at the end. EXPECT
    // does not stop the test, so a misplaced ring is reported and still tapped.
    const Vec2 ring = player.waitFor<XinShouQuanView>(3).worldPosition();
    EXPECT_LT((ring - Player::centreOf(player.node(target))).length(), 2) << target;
    player.wait(kPopSeconds);
    player.gallery("progress/tutorial_" +
                   std::to_string(static_cast<int>(XinShouManager::getInstance().getXinShouIndex())));
    player.tap(ring);
}

TEST(Tutorial, EndsWithTheTaskAndAchievementPanelsWhichTakeNoOtherTouch) {
    Player player{afterConsent(withTasks({1, 4, 7}, {{"xinshou", 33}, {"renwu1_num", 3}}))};
    player.enter(CURRENTSCENE::kRestaurant);
    followRingTo(player, "renwu");
    player.wait(kPopSeconds);
    // Neither tap may count while the ring asks for something else. The renwu1_lingqu of 0 below
    // shows that the icon claimed nothing.
    for (const char* tooEarly : {"close", "icon/#1"}) player.tap(tooEarly);
    followRingTo(player, "close");
    EXPECT_EQ(player.saved("xinshou"), 36);
    EXPECT_EQ(player.saved("renwu1_lingqu"), 0);

    followRingTo(player, "chengjiu");
    player.wait(kPopSeconds);
    player.tap("close");
    followRingTo(player, "close");
    player.wait(kPopSeconds);
    EXPECT_EQ(player.saved("xinshou"), 39);
    EXPECT_FALSE(player.sees<ChengJiuView>());
    EXPECT_FALSE(player.sees<XinShouQuanView>());
}

TEST(Tutorial, TheFirstSeedCannotBeDeclinedAndSavesAStepBeyondTheFarm) {
    Player player{afterTutorial()};
    player.enter(CURRENTSCENE::kFarm);
    XinShouManager& tutorial = XinShouManager::getInstance();
    tutorial.setXinShouIndex(Lesson::kConfirmSeed);
    UiLayer::getInstance().open<GouMaiView>().addJiaGe(30, nullptr, {});
    player.wait(kPopSeconds);
    // The purchase panel has to survive this tap, or the ring would have no queding to stand on.
    tapAndSettle(player, "close");
    followRingTo(player, "queding");
    EXPECT_EQ(player.saved("jinbi"), 970);
    // The saved step runs ahead of the manager, which is still at kTapHarvest.
    EXPECT_EQ(player.saved("xinshou"), 33);
    EXPECT_TRUE(tutorial.isAt(Lesson::kTapHarvest));
}

TEST(Tutorial, EachStepLeavesOneRingAtMostAndItsBubbleInsideTheWindow) {
    Player player{afterTutorial({}, kSquatWindow)};
    XinShouManager& tutorial = XinShouManager::getInstance();
    Node& target = stage().root().add<Node>();
    std::vector<int> ringless, bubbles, hands;
    for (int step = -1; step <= 40; ++step) {
        tutorial.setXinShouIndex(static_cast<Lesson>(step));
        // Odd steps, -1 among them, put the target near one end of the height and even steps near
        // the other, so bubbles are tried at both.
        target.setPosition(kSquatWindow.at({0.95f, step % 2 ? 0.05f : 0.95f}));
        tutorial.addStep(&target);
        ASSERT_LE(XinShouLayer::getInstance().childCount(), 1);
        if (HeadManager::hasClickHead()) hands.push_back(step);
        const auto* ring = player.sees<XinShouQuanView>();
        if (!ring) {
            ringless.push_back(step);
            continue;
        }
        for (Node* bubble : ring->ui().children()) {
            if (!bubble->name().starts_with("duihua") || !bubble->visible()) continue;
            bubbles.push_back(step);
            // Full scale makes the box independent of how far a pop has got.
            bubble->setScale(1);
            const Rect box = bubble->worldBox();
            EXPECT_FALSE(box.contains(target.position())) << step;
            // A bubble that sticks out would lose width or height when intersected with the
            // window.
            EXPECT_NEAR(box.intersection(Rect::of(kSquatWindow)).width, box.width, 0.1) << step;
            EXPECT_NEAR(box.intersection(Rect::of(kSquatWindow)).height, box.height, 0.1) << step;
        }
    }
    // The outer parentheses are needed: the preprocessor would split the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(ringless, (std::vector{-1, 0, 5, 8, 10, 13, 15, 17, 26, 34, 37, 39, 40}));
    EXPECT_EQ(bubbles, (std::vector{1, 2, 6, 9, 12, 22, 33, 36}));
    EXPECT_EQ(hands, (std::vector{2, 11}));
}

TEST(Tutorial, TheDialogueGoesOnlyForATapOnItsBubble) {
    Player player{afterTutorial()};
    player.enter(CURRENTSCENE::kRestaurant);
    auto& dialogue = UiLayer::getInstance().add<XinShouDuiHuaView>();
    player.wait(1.1);
    player.gallery("progress/dialogue");
    dialogue.addDuiHua("xinshou2");
    EXPECT_EQ(textOf(player, "duihua/info"), "Tap the dish to cook it!");
    EXPECT_FALSE(player.find("duihua/duihua"));

    tapAndSettle(player, "renwu");
    EXPECT_FALSE(player.sees<RenWuView>());
    tapAndSettle(player, "duihua");
    EXPECT_FALSE(player.sees<XinShouDuiHuaView>());
}

}  // namespace
}  // namespace tansyfold
