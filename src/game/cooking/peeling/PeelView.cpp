/*
 * Peels a vegetable in a loop of three steps whose numbers come from the subclass. A cut along the
 * current line leads to takeOffStrip(), which hides the strip and plays a clip; the clip's end
 * leads to countStroke(), which offers the peeler again or finishes. peelNum_ holds the completed
 * strokes and changes only there.
 */
#include "game/cooking/peeling/PeelView.h"

#include "engine/nodes/ProgressBar.h"
#include "game/cooking/gestures/Cut.h"
#include "game/shell/ReaderManager.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

const Carry kPeeler{.anchor = Vec2{0.74f, 0.42f}, .tip = {-0.48f, 0.31f}};
constexpr float kClipSeconds = 0.34f;

}  // namespace

void PeelView::onRun() {
    loadPanel(vegetable_.scene);
    // The clips play between the dimming and the UI node, under the bar and the fading line.
    ui().setZ(2);
    hideNodes({"jindu/*", "dao"});
    showProgress(0);
    startAfter(kPanelDelay, vegetable_.offerPeeler);
}

void PeelView::decodeStep() {
    // The step numbers are run-time values of vegetable_, so they cannot be case labels.
    if (getStep() == vegetable_.offerPeeler) return offerPeeler();
    if (getStep() == vegetable_.strokeDone) return takeOffStrip();
    if (getStep() == vegetable_.countStroke) return countStroke();
}

void PeelView::offerPeeler() {
    await<Cut>({
        .line = "jindu/#" + std::to_string(peelNum_),
        .carry = kPeeler,
        .hint = Hint::kSlideIn,
        .sound = "",
        .vanishes = true,
        .pass = Pass::kAtOnce,
        .next = vegetable_.strokeDone,
    });
}

void PeelView::takeOffStrip() {
    // Lines are picked from 0, strips and clips from 1: with peelNum_ at 0 the line is #0, the
    // strip has tag 1 and the carrot's clip is huluobo_1.
    const int stroke = peelNum_ + 1;
    node("dao").setOpacity(0);
    letGo();
    setAllVisible(tagged(nodes("zhenban/pi/*"), stroke), false);
    if (vegetable_.barLeads) showProgress(stroke);
    sound().playEffect("QX/CF/huangyoutudou/tudou.mp3");

    // The clip stands in for the board until countStroke() shows it again.
    hideNodes({"zhenban"});
    Node& clip = addChild(ReaderManager::getActionNodeFromStudio(
        vegetable_.clips, kFitted, ReaderManager::kOnce, vegetable_.clipPrefix + std::to_string(stroke)));
    clip.run(wait(kClipSeconds) >> then(vegetable_.countStroke) >> removeSelf());
}

void PeelView::countStroke() {
    showNodes({"zhenban"});
    showProgress(++peelNum_);
    if (peelNum_ < vegetable_.strokes) return changeStep(vegetable_.offerPeeler);
    if (onPeeled_) onPeeled_();
    finish();
}

void PeelView::showProgress(int strokes) {
    // Three potato strokes give 99.9, five carrot strokes 100.
    ui<ProgressBar>("jindutiao/bar").setPercent(strokes * vegetable_.percentPerStroke);
}

}  // namespace tansyfold
