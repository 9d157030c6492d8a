/*
 * Takes the apple through peeling, a traced turn and quartering, with each gesture leading to the
 * next step. PeelApple works on this panel's own nodes and fills the bar that kPeel pops in and
 * kTurn pops out. In the last step the tag of a cut decides which pieces move and in what
 * direction.
 */
#include "game/recipes/fruit_juice/panels/GuoZhiPingGuoView.h"

#include "game/cooking/gestures/Cut.h"
#include "game/cooking/gestures/Trace.h"
#include "game/recipes/fruit_juice/panels/PeelApple.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr int kCrossCut = 3;
constexpr float kGap = 30;

}  // namespace

void GuoZhiPingGuoView::onRun() {
    loadPanel("qx_csb/CF_guozhi_pingguo.csb");
    hideNodes({"guapidao", "jindutiao", "xuanzhuan", "pingguo_heng", "jindu/*"});
    setIdleTool("dao");
    startAfter(kPanelDelay, kPeel);
}

void GuoZhiPingGuoView::decodeStep() {
    switch (getStep()) {
    case kPeel:
        popIn(node("jindutiao"));
        arm<PeelApple>(kTurn);
        return;
    case kTurn:
        popOut(node("jindutiao"));
        setIdleTool("");
        return await<Trace>({.path = "xuanzhuan", .pass = Pass::kOnLift, .next = kQuarter});
    case kQuarter:
        return awaitQuartering();
    case kClose:
        return finish();
    }
}

void GuoZhiPingGuoView::awaitQuartering() {
    sound().playClickToolDouDou();
    // The upright apple gives way to the one on its side, whose parts carry the tags that
    // partPieces looks for.
    hideNodes({"pingguo"});
    showNodes({"pingguo_heng"});
    await<Cut>({
        .lines = "jindu",
        .hint = Hint::kHandAbove,
        .turned = [](int tag) { return tag >= kCrossCut; },
        .onCut = [this](int tag) { partPieces(tag); },
        .next = kClose,
    });
}

// Tag 3 moves pieces two levels down, inside the groups, up by 30. Other tags move whole groups to
// the left by 30.
void GuoZhiPingGuoView::partPieces(int tag) {
    if (tag == kCrossCut) return nudge(tagged(nodes("pingguo_heng/*/*"), tag), {0, kGap});
    nudge(tagged(nodes("pingguo_heng/*"), tag), {-kGap, 0});
}

}  // namespace tansyfold
