/*
 * Runs the stirring of a bowl on a Scrub gesture. Each stroke goes through moveMixer() to the
 * addJinDu() hook, from which a subclass can call turnBowl() to advance the bar. A full bar sets
 * isEnd_, which stops further strokes and lets the next lift close the panel.
 */
#include "game/cooking/panels/JiaoBanView.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/ProgressBar.h"
#include "game/cooking/gestures/Scrub.h"
#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

constexpr char kMixer[] = "jiaobanji";
/// Where the mixer may go, in its parent's space.
constexpr Rect kBowl{607, 274, 77, 141};
constexpr float kDegreesPerMove = 40;

}  // namespace

void JiaoBanView::onRun() {
    ui<ProgressBar>("jindu/bar").setPercent(0);
    startAfter(kPanelDelay, [this] { HeadManager::addXuanZhuanGuideHead(node(kMixer), 1); });
    await<Scrub>({
        .node = kMixer,
        .onPress = [this] { addStartAction(); },
        .onStroke = [this](const Touch& touch) { moveMixer(touch); },
        .onLift = [this] { addEndAction(false); },
        .isDone = [this] { return isEnd_; },
        .next = [this] { finish(); },
    });
}

void JiaoBanView::addStartAction() {
    sound().playLoopEffect(kMixerSound);
    Node& swirl = node("kuang/zhuan");
    swirl.setVisible(true);
    swirl.setOpacity(kOpaque);
}

// Also called with false by the lift after the stirring is done; isEnd_ is never cleared here, so
// that call only repeats the stopping of sound and swirl.
void JiaoBanView::addEndAction(bool done) {
    sound().stopLoopEffect(kMixerSound);
    stopActions();
    hideNodes({"kuang/zhuan"});
    if (!done) return;
    isEnd_ = true;
    HeadManager::removeGuideHead();
    slideOut(node(kMixer), kOffRight, 0.5f);
}

void JiaoBanView::turnBowl(float percent) {
    for (Node* layer : nodes("kuang/*"))
        layer->setRotation(std::fmod(layer->rotation() + kDegreesPerMove, 360.f));

    auto& bar = ui<ProgressBar>("jindu/bar");
    bar.setPercent(bar.percent() + percent);
    if (bar.percent() < 100) return;
    addEndAction(true);
    ParManager::addWanChengParticle(node("kuang"), true);
}

void JiaoBanView::moveMixer(const Touch& touch) {
    Node& mixer = node(kMixer);
    // Adds the finger's movement since the last touch to the mixer's position, so the mixer does
    // not jump to the finger.
    const Vec2 to =
        mixer.position() + mixer.toParentSpace(touch.location) - mixer.toParentSpace(touch.previous);
    // Holds x within 607 to 684 and y within 274 to 415; a stroke against the edge still counts as
    // progress.
    mixer.setPosition({std::clamp(to.x, kBowl.x, kBowl.right()), std::clamp(to.y, kBowl.y, kBowl.top())});
    addJinDu();
}

}  // namespace tansyfold
