/*
 * Loads small scenes, particles and a skeleton, and checks where things stand and how they move
 * over time. Most tests write their own files into a temporary folder that serves as the resource
 * root, so every number in the checks can be worked out from the text beside it. The parser test
 * reads from memory and needs no stage, and the skeleton test uses the game's own resources.
 */
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/nodes/Label.h"
#include "engine/particles/Particles.h"
#include "engine/scene/SceneParser.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "player/ResourceRoot.h"
#include "player/Rig.h"
#include "support/TempFolder.h"

namespace tansyfold {
namespace {

/// A resource tree of the test's own, with the game's 84 x 84 close button, drawn around its centre, as
/// "a.png".
class SceneFiles : public testing::Test {
protected:
    SceneFiles() { std::filesystem::copy(resourceRoot() + "/ui/close.png", folder.path() / "a.png"); }

    Scene& load(const std::string& xml) {
        folder.write("test.csb", xml);
        return stage().root().add<Scene>("test.csb");
    }

    // The folder has to be declared before the rig, which takes its path as the resource root.
    TempFolder folder;
    Rig rig{{.resources = folder.path()}};
};

TEST_F(SceneFiles, PlaceNodesInTheParentTheMiddleOrOnTheStage) {
    Scene& scene = load(R"(<scene size="1210 680">
        <node name="group" tag="3" at="600 300" size="200 100" anchor="0.5" scale="2">
          <sprite name="at" picture="a.png" at="10 20"/>
          <sprite name="mid" picture="a.png" mid="10 20"/>
          <number name="stage" text="5" stage="10 20"/>
          <sprite name="origin" picture="a.png" anchor="0" origin="10 20"/>
        </node></scene>)");
    EXPECT_EQ(scene.child("group").tag(), 3);
    // The group's middle lies at 600, 300 and its scale is 2, so its corner is at 400, 200. A
    // place of 10, 20 from there gives 420, 240. Counted from the middle, 110, 70 gives 620, 340.
    // The last two ignore the group and stand at 10, 20 on the stage.
    EXPECT_EQ(scene.child("group/at").worldPosition(), (Vec2{420, 240}));
    EXPECT_EQ(scene.child("group/mid").worldPosition(), (Vec2{620, 340}));
    EXPECT_EQ(scene.child<Label>("group/stage").worldPosition(), (Vec2{10, 20}));
    EXPECT_EQ(scene.child("group/origin").worldBox().centre(), (Vec2{10, 20}));
}

TEST_F(SceneFiles, PlayOnceLoopOrOneClipAndLeaveUnkeyedPropertiesAlone) {
    Scene& scene = load(R"(<scene>
        <node name="a" at="100 0" opacity="7"><keys move="1: 0 0; 3: 60 0" visible="0: false; 2: true"/></node>
        <node name="b"><keys rotation="0: 0; 0.4: 40" repeat="true"/></node>
        <clip name="late" from="2" to="2.5"/></scene>)");
    Node& a = scene.child("a");
    // Loading alone applies no keys. The one at 0 s takes effect as soon as play() is called.
    EXPECT_TRUE(a.visible());

    scene.play(true);
    EXPECT_FALSE(a.visible());
    rig.wait(3 + 1.5);
    // The loop is 3 s long, so 4.5 s is 1.5 s into the second round, a quarter of the way from 0
    // to 60. The keys are added to the node's own place, which gives 115.
    EXPECT_NEAR(a.position().x, 115, 0.01);
    // This one repeats every 0.4 s on its own, and 4.5 s leaves 0.1 s, or 10 degrees. Starting
    // over with the scene's loop would give 30.
    EXPECT_NEAR(scene.child("b").rotation(), 10, 0.01);

    scene.stopActions();
    // The clip has to play even though a node with keys is gone.
    scene.child("b").remove();
    scene.play(false, "late");
    rig.wait(5);
    // The clip stops at 2.5 s, three quarters of the way to 60, so the node rests at 100 + 45.
    EXPECT_EQ(a.position().x, 145);
    EXPECT_TRUE(a.visible());
    EXPECT_EQ(a.opacity(), 7);
    EXPECT_FALSE(scene.hasActions());
}

TEST(SceneParser, BlamesTheElementThatHoldsAMistake) {
    for (const std::string bad :
         {R"(<sprit/>)", R"(<node picture="a.png"/>)", R"(<node at="1 x"/>)", R"(<node at="1 1" mid="0 0"/>)",
          R"(<text color="red"/>)", R"(<keys scale="1: 1; 0: 2"/>)", R"(<keys picture="0: a.png"/>)",
          R"(<embed/>)"}) {
        pugi::xml_document document;
        document.load_string(("<scene><node>" + bad + "</node></scene>").c_str());
        try {
            parseScene(document.first_child());
            ADD_FAILURE() << "accepted " << bad;
        } catch (const SceneError& error) {
            // The mistake sits inside a node inside the scene, so the error must point at the
            // third level and not at a parent.
            EXPECT_EQ(error.where, document.first_child().first_child().first_child()) << bad;
        }
    }
}

TEST_F(SceneFiles, ParticlesBurstEmitForTheirDurationAndStayEmpty) {
    folder.write("p.plist", R"(<plist><dict><key>pictures</key><string>a.png</string>
        <key>burst</key><integer>5</integer><key>rate</key><real>10</real>
        <key>duration</key><real>1</real><key>life</key><string>2 2</string></dict></plist>)");
    Particles& particles = stage().root().add<Particles>("p.plist");
    rig.wait(1.5);
    // The burst gives 5 and one second at 10 a second gives 10 more. Each lives 2 s, so none has
    // gone yet at 1.5 s, and the last are gone by about 3 s.
    EXPECT_EQ(particles.count(), 15);
    rig.wait(2);
    EXPECT_EQ(particles.count(), 0);
    EXPECT_TRUE(particles.onStage());
}

TEST(Skeleton, PlaysItsAnimationTheNumberOfTimesAsked) {
    Rig rig;
    SkeletonLibrary::getInstance().load("neigou/zhishi_ske.json", "neigou/zhishi_tex.json");
    Armature& armature = stage().root().addChild(SkeletonLibrary::getInstance().build("zhishi_armature"));
    armature.play("zhishi_animation", 2);
    rig.wait(1.5);
    // At 1.5 s the arrow is still away from its rest, and a second later both rounds are over,
    // leaving it at 0 with no action running.
    EXPECT_NEAR(armature.child("arrow").position().y, -24, 0.01);
    EXPECT_EQ(armature.child("arrow/star").childAt(0).size(), (Size{60, 60}));
    rig.wait(1);
    EXPECT_EQ(armature.child("arrow").position().y, 0);
    EXPECT_FALSE(armature.hasActions());
}

}  // namespace
}  // namespace tansyfold
