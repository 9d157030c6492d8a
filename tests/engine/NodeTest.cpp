/*
 * Checks the tree of nodes: how positions convert between a node and the world, how children are
 * ordered and found, and what happens when nodes or pictures are removed or missing. Small named
 * nodes are enough for most of it, and sprites come in where a picture decides the size. Handles
 * show whether a node still counts as present, which matters most when a node is removed by an
 * action running below it.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/draw/PictureCache.h"
#include "engine/nodes/Sprite.h"
#include "player/Rig.h"

namespace tansyfold {
namespace {

Node& addNamed(Node& parent, const char* name, int z = 0) {
    Node& node = parent.addChild(makeNode<Node>(), z);
    node.setName(name);
    return node;
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

TEST(Node, TurnsClockwiseAboutItsAnchorAndConvertsBeforeItIsOnStage) {
    Rig rig;
    const auto parent = makeNode<Node>();
    parent->setPosition({1000, 0});
    parent->setScale(2);
    Node& node = parent->add<Node>();
    node.setSize({100, 40});
    node.setAnchor({0, 0.5f});
    node.setPosition({10, 200});
    node.setRotation(-270);
    node.add<Node>().setSize({5000, 5000});

    EXPECT_EQ(node.rotation(), -270);
    // The far end lies 100 from the anchor, and -270 clockwise equals a quarter turn clockwise, so
    // it points down to 10, 100 in the parent. Scaled by 2 and moved by 1000 that is 1020, 200.
    expectNear(node.toWorld({100, 20}), {1020, 200});  // its far end points down
    expectNear(node.toLocal({1020, 200}), {100, 20});
    expectNear({node.box().x, node.box().y}, {-10, 100});
    // The box stands upright after the turn, 40 wide and 100 high. The huge child does not widen
    // it.
    expectNear({node.box().width, node.box().height}, {40, 100});
}

TEST(Node, NothingInsideAScaleOfZeroIsHit) {
    Rig rig;
    Node& panel = stage().root().add<Node>();
    panel.setScale(0);
    Node& button = panel.add<Node>();
    button.setSize({100, 100});
    // A scale of zero cannot be undone, so the conversion must give a point outside the button
    // rather than one that happens to fall in it.
    EXPECT_FALSE(button.box().contains(button.toParentSpace({0, 0})));
}

TEST(Node, ZOrderSortsDrawingStablyAndLeavesTheChildrenInOrder) {
    Rig rig;
    Node& root = stage().root();
    Node& first = addNamed(root, "a", 5);
    Node& second = addNamed(root, "a");
    Node& third = addNamed(root, "b");
    Node& deep = addNamed(third, "c");

    // Equal z keeps the order of adding, so the second and third come before the one with z 5.
    // Only drawing is sorted: childAt and find still go by the order of adding, which is why "a"
    // means the first.
    EXPECT_EQ(root.childrenInDrawOrder(), (std::vector{&second, &third, &first}));
    EXPECT_EQ(&root.childAt(0), &first);
    EXPECT_EQ(root.find("a"), &first);
    // A bare name is looked up among the direct children only, and a deeper node needs its path.
    EXPECT_EQ(root.find("c"), nullptr);
    EXPECT_EQ(root.find("b/c"), &deep);
    EXPECT_EQ(root.findByTag(0), nullptr);
}

TEST(Node, ANewPictureResizesASpriteInDesignUnitsAndKeepsItsChildren) {
    Rig rig;
    Sprite& sprite = stage().root().add<Sprite>("ui/close.png");
    sprite.add<Node>();
    sprite.setPicture("neigou/zhishi_tex.png");
    EXPECT_EQ(sprite.size(), (Size{160, 110}));
    EXPECT_EQ(sprite.childCount(), 1);

    stage().pictures().dropUnused();
    // One picture is left, so the sprite must have let go of its first one when it took the
    // second.
    EXPECT_EQ(stage().pictures().size(), 1u);
}

TEST(Node, RemovalFromInsideADescendantsActionIsSurvivedAndEndsAllBelow) {
    Rig rig;
    Node& parent = stage().root().add<Node>();
    Node& child = addNamed(parent, "child");
    const Handle<Node> handle = child;
    std::string trace;
    child.run(call([&] {
                  // Removing the parent takes away the child whose action is running. Its name can
                  // still be read until the action returns, but the handle is already empty, and
                  // neither the rest of the sequence nor the parent's action runs.
                  parent.remove();
                  trace += child.name() + (handle ? " held" : " let go");
              }) >>
              call([&] { trace += ", sequence went on"; }));
    parent.run(call([&] { trace += ", parent went on"; }));
    rig.wait(1);
    EXPECT_EQ(trace, "child let go");
}

TEST(Node, WhatIsMissingIsLoggedOnceAndSurvived) {
    Rig rig({.expectErrors = true});
    Node& view = stage().root().add<Node>();
    // Asking for a missing child gives a substitute sprite instead of nothing. The same one comes
    // back on each request, and it runs its actions, so steps that hang on them are still reached.
    const Handle<Sprite> remembered = view.child<Sprite>("a/b");
    ASSERT_TRUE(remembered);
    int stepsReached = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(&view.child<Sprite>("a/b"), remembered.get());
        remembered->run(call([&stepsReached] { ++stepsReached; }));
        stage().root().add<Sprite>("nowhere.png");
        rig.frame();
    }
    EXPECT_EQ(stepsReached, 3);
    EXPECT_EQ(view.find("a"), nullptr);
    // There are two entries for all the rounds, one for the missing child and one for the missing
    // picture.
    EXPECT_EQ(rig.journal().events.size(), 2u);
    view.remove();
    // The substitute belongs to the view it was asked from and goes with it.
    EXPECT_FALSE(remembered);
}

}  // namespace
}  // namespace tansyfold
