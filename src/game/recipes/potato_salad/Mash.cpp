/*
 * Turns movements of the carried mixer into a crossfade through the layers of potato, and shows on
 * a bar how far it has come. The layers' own opacity is the record of the work, so letting go
 * early only puts the bar and the sound away.
 */
#include "game/recipes/potato_salad/Mash.h"

#include <algorithm>

#include "engine/nodes/ProgressBar.h"
#include "game/cooking/Crossfade.h"
#include "game/shell/SoundManager.h"
#include "game/ui/ParManager.h"

namespace tansyfold {
namespace {

const Carry kMixer{.picture = "QX/CF/tudoushalan/jiaoban/jiaobanji.png", .tip = {-0.32f, 0.52f}};

constexpr int kFadePerMove = 5;
/// Where the bar stands as the work on each layer begins, and how far that work takes it.
constexpr float kPercentBefore[] = {0, 33, 67};
constexpr float kPercentPerLayer = 33;

}  // namespace

Mash::Mash(StepView& view, Next next)
    : CarryGesture(view, {.item = "jiaobanji", .carry = kMixer}), next_(std::move(next)) {}

void Mash::onGrab() {
    sound().playLoopEffect(kMixerSound);
    popIn(view().node("jindutiao"));
    showGuide(Guide::kTurn, view().node("kuang/tudou1"));
}

void Mash::onCarry(Vec2 tip) {
    const Nodes stack = layers();
    Node* worked = layerBeingWorked(stack);
    if (!worked || !touches(*worked, tip)) return;

    crossfadeMove(stack, kFadePerMove);
    // The index is used in kPercentBefore, so the worked layer has to be one of the first three.
    const auto index = std::ranges::find(stack, worked) - stack.begin();
    const float share = 1 - static_cast<float>(worked->opacity()) / Node::kOpaque;
    // With the second layer half faded, the bar stands at 33 + 0.5 * 33 = 49.5.
    view().ui<ProgressBar>("jindutiao/bar").setPercent(kPercentBefore[index] + share * kPercentPerLayer);
    if (layerBeingWorked(stack)) return;

    ParManager::addWanChengParticle(view().node("kuang"), true);
    removeGuide();
    sound().stopLoopEffect(kMixerSound);
    // The mixer disappears while it is still held; the next step waits for onRelease().
    copy().setVisible(false);
    item().setOpacity(0);
}

void Mash::onRelease() {
    popOut(view().node("jindutiao"));
    sound().stopLoopEffect(kMixerSound);
    if (!layerBeingWorked(layers())) pass(next_);
}

}  // namespace tansyfold
