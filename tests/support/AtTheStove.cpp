/*
 * Works the stove as a player would, by moving the finger and reading the outcome off the nodes on
 * screen. The heat level is a count of visible flames, while temperature and progress are the
 * scales of their bars. Stirring and the heat helpers decide from these readings when to stop or
 * tap, and carrying goes by whether the tool's load is visible.
 */
#include "support/AtTheStove.h"

#include <algorithm>

#include "game/cooking/stove/HeatButtons.h"
#include "game/shell/EffectLayer.h"

namespace tansyfold {
namespace {

constexpr int kGentleHeat = 2;
/// How far the cooking has come when its picture is taken.
constexpr float kPictureProgress = 0.7f;

// The tool's first child is its load; a tool without children counts as empty.
bool isFull(const Node& tool) {
    return tool.childCount() > 0 && tool.childAt(0).visible();
}

}  // namespace

void stir(Cook& cook, std::string_view spatula) {
    cook.pickUp(spatula);
    const Vec2 pan = Cook::centreOf(cook.part("chao"));
    // Steering is split in two so that the picture falls between the legs, with the finger still
    // down. If progress is already past 0.7, the first leg ends without a move.
    cook.steer(pan, kSpatulaBlade, [&] { return cookingProgress(cook) > kPictureProgress; });
    cook.snap("_stirring");
    cook.steer(pan, kSpatulaBlade, [&] { return cookingProgress(cook) >= 1; });
    cook.putDown();
}

void dip(Cook& cook, std::string_view node, Vec2 tip) {
    if (!cook.waitUntil([&] { return cook.inHand(); }, 3)) throw PlayError("the tool is not in the hand");
    const bool wasFull = isFull(*cook.inHand());
    if (wasFull) cook.snap("_carrying");
    // The tool vanishing also ends the steering, because a clip may hide it before its load is
    // seen to change.
    cook.steer(Cook::centreOf(cook.part(node)), tip,
               [&] { return !cook.inHand() || isFull(*cook.inHand()) != wasFull; });
    cook.wait(0.3);
    cook.snap(wasFull ? "_putting" : "_taking");
}

void expectToolToWaitForItsClip(Cook& cook, std::string_view node, Vec2 tip) {
    cook.steer(Cook::centreOf(cook.part(node)), tip, [&] { return !cook.inHand(); });
    const Handle<Node> tool = EffectLayer::getInstance().find(EffectLayer::kDraggedCopyName);
    ASSERT_TRUE(tool);
    const Vec2 vanished = tool->worldPosition();
    // The finger ends 200 units to the right, far enough to show a tool that wrongly follows it.
    for (int move = 0; move < 20; ++move) cook.move(cook.finger() + Vec2{10, 0});
    EXPECT_EQ(tool->worldPosition(), vanished) << "the hidden tool followed the finger";
    ASSERT_TRUE(cook.waitUntil([&] { return cook.inHand(); }, 2));
    EXPECT_EQ(tool->worldPosition(), vanished) << "the tool came back elsewhere";
}

void scoop(Cook& cook, std::string_view tool, std::string_view from, std::string_view to, Vec2 tip) {
    cook.pickUp(tool);
    if (!isFull(*cook.inHand())) dip(cook, from, tip);
    dip(cook, to, tip);
    cook.putDown();
}

int heatLevel(const Cook& cook) {
    return static_cast<int>(std::ranges::count_if(cook.view().nodes("mianban/du/*"), &Node::visible));
}

float temperature(const Cook& cook) {
    return cook.part("wenduji/tiao").scale().y;
}

float cookingProgress(const Cook& cook) {
    return cook.part("jindu/tiao").scale().x;
}

void turnHeatTo(Cook& cook, int level) {
    const int change = level - heatLevel(cook);
    if (change == 0) return;
    const char* button = change > 0 ? HeatButtons::kUp : HeatButtons::kDown;
    // This press waits for the button and counts as the first tap, so the loop starts at 1: going
    // from level 0 to 3 takes one press and two taps.
    cook.press(button);
    for (int taps = 1; taps < std::abs(change); ++taps) cook.tap(cook.part(button));
    if (heatLevel(cook) != level) throw PlayError("the heat panel does not answer");
}

void tendHeat(Cook& cook, float low, float high) {
    if (cook.part("mianban").scale().x < 1) return;
    if (cookingProgress(cook) > kPictureProgress) cook.snap("_cooking");
    // With the defaults the margin is 0.095, so it heats below 0.385, cools above 0.575 and leaves
    // the range between alone. Acting before the limits gives the temperature time to turn.
    const float margin = (high - low) / 4;
    const float heat = temperature(cook);
    if (heat < low + margin && heatLevel(cook) < kGentleHeat) cook.tap(cook.part(HeatButtons::kUp));
    if (heat > high - margin && heatLevel(cook) > HeatButtons::kOff) cook.tap(cook.part(HeatButtons::kDown));
}

}  // namespace tansyfold
