/*
 * Puts hint hands and tool effects on a blank stage and checks where they appear, how long they
 * take and what removes them. Hints are counted as children of the shared EffectLayer, whatever
 * view their target is in, so a count there shows whether one hint has ended another. Positions,
 * scales and opacities are read after fixed waits, which ties the tests to the length of the
 * animations.
 */
#include <gtest/gtest.h>

#include "game/shell/EffectLayer.h"
#include "game/ui/DropView.h"
#include "game/ui/EffectManager.h"
#include "game/ui/HeadManager.h"
#include "ui/Props.h"

namespace tansyfold {
namespace {

TEST(Hands, TheTapHandGoesToThePointAskedForAndEndsOtherHints) {
    BlankStage player;
    Node& target = addProp(player.put<Node>(), "target", {300, 200});
    // At scale 2 the 60 unit picture is 120 wide, so its edges lie 60 from the centre: the left
    // one at 300 - 60 = 240, the bottom one at 200 - 60 = 140.
    target.setScale(2);
    const std::pair<HEADPOSITION, Vec2> kPoints[] = {
        {HEADPOSITION::kMiddle, {300, 200}},
        {HEADPOSITION::kBottomLeft, {240, 140}},
        {HEADPOSITION::kRightEdge, {360, 200}},
    };
    for (const auto& [where, point] : kPoints) {
        // These two hints are there to be ended: a count of 1 after addClickHead means that both
        // have gone.
        HeadManager::addMoveHead(target, Vec2{600, 200});
        HeadManager::addGuideHeadZuoYou(target);
        HeadManager::addClickHead(target, where);
        EXPECT_EQ(EffectLayer::getInstance().childCount(), 1);
        EXPECT_EQ(player.node("click_head").position(), point);
    }
}

TEST(Hands, EachKindIsRemovedWithoutTheOthers) {
    BlankStage player;
    Node& table = player.put<Node>();
    const auto prop = [&](int n) -> Node& {
        return addProp(table, "prop", {130.f * static_cast<float>(n), 400}, n);
    };
    HeadManager::addClickHead(prop(1));
    HeadManager::addGuideHead(prop(2));
    HeadManager::addGuideHeadZuoYou(prop(3));
    HeadManager::addGuideHeadShangXia(prop(5));
    HeadManager::addXuanZhuanGuideHead(prop(6));
    HeadManager::addParticleGuideHead(prop(7));
    HeadManager::addCircleHead(prop(7));
    HeadManager::addToolHead(prop(8));
    // The second call must not add a second hand. After the guide heads go, four hints are left:
    // tool, circle, move and click.
    HeadManager::addToolHead(prop(8));
    HeadManager::addMoveHead({{200, 200}, {400, 200}, {400, 100}});
    player.wait(0.5);
    player.gallery("shell/hands");

    HeadManager::removeGuideHead(*table.findByTag(3));
    EXPECT_EQ(player.findAll("tishiquan_head#3").size(), 1u) << "the arrow goes, the hand stays";
    // The pointer type picks the removeGuideHead that takes no node and clears them all, not the
    // one used above for a single target.
    const std::pair<void (*)(), int> kRemovals[] = {
        {HeadManager::removeGuideHead, 4},  {HeadManager::removeToolHead, 3},
        {HeadManager::removeCircleHead, 2}, {HeadManager::removeMoveHead, 1},
        {HeadManager::removeClickHead, 0},
    };
    for (const auto& [removal, left] : kRemovals) {
        removal();
        EXPECT_EQ(EffectLayer::getInstance().childCount(), left);
    }
}

TEST(Hands, TheDragHandShowsTheWayAgainAndAgain) {
    BlankStage player;
    HeadManager::addMoveHead(Vec2{100, 100}, Vec2{400, 100});
    for (int round = 0; round < 2; ++round) {
        // A round lasts 0.2 + 0.85 + 0.85 + 0.1 = 2 seconds, so the second round finds the hand in
        // the same places only if its motion repeats at that pace.
        for (const auto& [seconds, x] : {std::pair{0.2, 100}, {0.85, 250}, {0.85, 400}}) {
            player.wait(seconds);
            EXPECT_NEAR(player.node("move_head").position().x, x, 5);
        }
        player.wait(0.1);
    }
}

TEST(Hands, AToolHandBelongsToAToolThatShowsInAnOpenViewOfTheCurrentScene) {
    const std::pair<const char*, void (*)(DropView&)> kEnds[] = {
        {"the view closes", [](DropView& view) { view.close(); }},
        {"the view is removed", [](DropView& view) { view.remove(); }},
        {"the scene is left",
         [](DropView&) { ScreenManager::getInstance().changeScene(CURRENTSCENE::kHome); }},
    };
    for (const auto& [end, ending] : kEnds) {
        SCOPED_TRACE(end);
        BlankStage player;
        DropView& view = player.put<DropView>();
        view.setUINode(&addProp(view, "content", {605, 340}));
        Node& tool = addProp(view, "tool", {300, 300});
        tool.setVisible(false);
        view.addToolHead(tool);
        EXPECT_FALSE(player.find("tool_head")) << "on a hidden tool";
        tool.setVisible(true);
        view.addToolHead(tool);
        ASSERT_TRUE(player.find("tool_head"));

        // Some endings destroy the view. The handle tells whether it can still be asked for
        // another hand.
        const Handle<DropView> stillThere = view;
        ending(view);
        EXPECT_FALSE(player.find("tool_head"));
        if (!stillThere) continue;
        view.addToolHead(tool);
        EXPECT_FALSE(player.find("tool_head")) << "a hand that falls due afterwards";
    }
}

TEST(Effects, AToolComesFromItsOwnSideAndIsOpaqueOnlyOnceItHasArrived) {
    // The two homes lie on either side of the turning point. A tool at 605 starts 1210 to the
    // right, at 1815; one at 604 starts 1210 to the left, at -606.
    for (const auto& [home, from] : {std::pair{605.f, 1815.f}, {604.f, -606.f}}) {
        BlankStage player;
        DropView& view = player.put<DropView>();
        Node& tool = addProp(view, "tool", {home, 300});
        EffectManager::addToolEffect(view, tool);
        EXPECT_EQ(tool.position().x, from);
        player.wait(0.5);
        // An opacity of 254 looks opaque but still tells a tool on its way from one that has
        // arrived, and the tool hand waits for the latter.
        EXPECT_EQ(tool.opacity(), 254);
        EXPECT_FALSE(player.find("tool_head"));
        player.wait(0.15);
        EXPECT_EQ(tool.position().x, home);
        EXPECT_EQ(tool.opacity(), 255);
        EXPECT_TRUE(player.find("tool_head"));
    }
}

TEST(Effects, ASquashEndsThePulseAndLeavesTheRestScale) {
    BlankStage player;
    Node& button = addProp(player.put<Node>(), "button", {});
    EffectManager::playScale(button, 0.73f);
    // Stops partway through the pulse, so the squash has to end at the scale it is given and not
    // at the one it finds.
    player.wait(0.8);
    EffectManager::playToFlatToInit(button, 0.73f);
    player.wait(1);
    EXPECT_EQ(button.scale(), (Vec2{0.73f, 0.73f}));
}

}  // namespace
}  // namespace tansyfold
