/*
 * Runs the washing part of a screen: the tap, the water with its sound and clip, and a bar for the
 * progress. A screen goes through loadSink, awaitTapOn, runWater, awaitTapOff and stopWater in
 * that order, and the two waits hand over through their `next`. The nodes "kai" and "guan" are the
 * handle with the water off and on, which runWater and stopWater swap.
 */
#include "game/cooking/sink/SinkScreen.h"

#include "game/cooking/gestures/Tap.h"
#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {
namespace {

constexpr char kTapClip[] = "qx_csb/CF_jianyu_1_shuilongtou_animate.csb";
constexpr char kTapClipName[] = "shui_action";
/// The open handle stays in front of the clip of the running tap.
constexpr int kOpenHandleZ = 2;
constexpr float kHandleReach = 50;
constexpr float kFillSeconds = 0.3f;
constexpr float kTurnPerRub = 10;

}  // namespace

void SinkScreen::loadSink(const std::string& file) {
    loadScreen(file);
    hideNodes({"guan", "shui", "jindu"});
    showWashed(0);
}

void SinkScreen::awaitTapOn(Next next) {
    awaitHandle("kai", std::move(next));
}

void SinkScreen::runWater(std::string_view basinWater) {
    sound().playLoopEffect(kPouringSound);
    showNodes({"guan"});
    node("guan").setZ(kOpenHandleZ);
    hideNodes({"kai", "shuicao"});
    for (Node* each : {&node("shui"), &node(basinWater), &node("jindu")}) fadeUp(*each, kFillSeconds);
    startClip(kTapClip, kTapClipName);
}

void SinkScreen::awaitTapOff(Next next) {
    popOut(node("jindu"));
    awaitHandle("guan", std::move(next));
}

void SinkScreen::stopWater() {
    sound().stopLoopEffect(kPouringSound);
    stopClip(kTapClipName);
    hideNodes({"guan"});
    showNodes({"kai", "shuicao"});
    HeadManager::removeGuideHead();
}

void SinkScreen::turnInWater(Node& food) {
    // A sum over 360 goes back to 0 and drops the rest: 355 + 10 gives 0, not 5, while 350 + 10
    // stays 360.
    const float angle = food.rotation() + kTurnPerRub;
    food.setRotation(angle > 360 ? 0 : angle);
}

void SinkScreen::showWashed(float share) {
    node("jindu/tiao").setScaleX(share);
}

void SinkScreen::awaitHandle(const std::string& handle, Next next) {
    await<Tap>({.node = handle, .reach = kHandleReach, .sound = "doudou.mp3", .next = std::move(next)});
}

}  // namespace tansyfold
