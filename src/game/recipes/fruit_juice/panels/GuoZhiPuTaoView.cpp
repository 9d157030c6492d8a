/*
 * Takes a grape through skinning, halving and the removal of its pip, and repeats this until
 * grapesDone_ reaches kGrapes. kHalvesLeave counts the grape and leads back to kGrapeComes, which
 * brings the next one or closes the panel. One set of nodes serves all the grapes, so bringGrape
 * has to restore whatever the round before hid or faded.
 */
#include "game/recipes/fruit_juice/panels/GuoZhiPuTaoView.h"

#include "game/cooking/gestures/Cut.h"
#include "game/cooking/gestures/RubOff.h"
#include "game/cooking/gestures/Trace.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr int kGrapes = 6;
constexpr char kWhole[] = "putao/putao";
constexpr char kSkinPieces[] = "putao/pi/*";
constexpr char kHalves[] = "putao/putao_qie";
constexpr char kPip[] = "putao/putao_qie/he";

}  // namespace

void GuoZhiPuTaoView::onRun() {
    loadPanel("qx_csb/CF_guozhi_putao.csb");
    hideNodes({"jindu", "jindu_he", kHalves});
    setIdleTool("dao");
    startAfter(kPanelDelay, kGrapeComes);
}

void GuoZhiPuTaoView::decodeStep() {
    // While the skin is on, a touch on the knife rubs like any other.
    setIdleTool(getStep() == kSkin ? "" : "dao");
    switch (getStep()) {
    case kGrapeComes:
        // Counts 0 to 5 bring a grape, and 6 closes the panel.
        return grapesDone_ < kGrapes ? bringGrape() : changeStep(kClose);
    case kSkin:
        return awaitSkinning();
    case kHalve:
        return await<Cut>({
            .line = "jindu",
            .hint = Hint::kHandAbove,
            .onCut = [this](int) { openGrape(); },
            .vanishes = true,
            .next = kLoosenPip,
        });
    case kLoosenPip:
        return await<Trace>({
            .path = "jindu_he",
            .onTraced = [] { sound().playEffect("qie.mp3"); },
            .pass = Pass::kOnLift,
            .next = kPipFlies,
        });
    case kPipFlies:
        sound().playAddTool();
        // The pip is gone before the halves start to leave, as the next step is entered only at
        // the end of its flight.
        return node(kPip).run(flyAway() >> then(kHalvesLeave));
    case kHalvesLeave:
        // Counted before kGrapeComes is entered again, so that bringGrape sees at least 1 and
        // restores the nodes.
        ++grapesDone_;
        sound().playAddTool();
        return node("putao").run(passOn(1) >> then(kGrapeComes));
    case kClose:
        return finish();
    }
}

void GuoZhiPuTaoView::bringGrape() {
    sound().playAddTool();
    // The first grape is already in place when the panel loads, so it needs no restoring and no
    // slide.
    if (grapesDone_ == 0) return changeStep(kSkin);

    hideNodes({kHalves});
    showNodes({kWhole, kPip, kSkinPieces});
    // The pip and the skin left through flyAway, which fades them out. Without full opacity they
    // would be shown but stay invisible.
    node(kPip).setOpacity(kOpaque);
    for (Node* piece : nodes(kSkinPieces)) piece->setOpacity(kOpaque);
    slideIn(node("putao"), kOffLeft, 0.7f, then(kSkin));
}

void GuoZhiPuTaoView::awaitSkinning() {
    await<RubOff>({
        .pieces = kSkinPieces,
        .hintOn = kWhole,
        .rubs = 5,
        .leave =
            [](float) {
                // The skin flies to the right instead of the default upwards.
                return flyAway({400, 0});
            },
        .bar = "",
        .next = kHalve,
    });
}

void GuoZhiPuTaoView::openGrape() {
    hideNodes({kWhole});
    showNodes({kHalves});
}

}  // namespace tansyfold
