#include "game/recipes/fruit_juice/panels/GuoZhiCaoMeiView.h"

#include "game/cooking/gestures/Cut.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

constexpr int kBerries = 3;
/// The knife's opacity while it is in the hand.
constexpr int kKnifeHeld = Node::kOpaque - 1;
/// The line after this one halves the berry.
constexpr int kLeavesCut = 1;
constexpr float kSlideSeconds = 0.7f;

}  // namespace

void GuoZhiCaoMeiView::onRun() {
    loadPanel("qx_csb/CF_guozhi_caomei.csb");
    hideNodes({"jindu/*", "caomei_kai"});
    setIdleTool("dao");
    startAfter(kPanelDelay, kBerryComes);
}

void GuoZhiCaoMeiView::decodeStep() {
    switch (getStep()) {
    case kBerryComes:
        if (berriesCut_ < kBerries) bringBerry();
        return;
    case kCut:
        return awaitCuts();
    case kHalvesLeave:
        return sendHalvesOff();
    case kClose:
        return finish();
    }
}

bool GuoZhiCaoMeiView::onTouchBegan(const Touch& touch) {
    const bool taken = StepPanel::onTouchBegan(touch);
    Node& knife = node("dao");
    if (isDragging() && getDropNode() == &knife) knife.setOpacity(kKnifeHeld);
    return taken;
}

void GuoZhiCaoMeiView::onTouchEnded(const Touch& touch) {
    // Whole again before the drag ends, which leaves a hand only on a knife that is whole.
    if (Node& knife = node("dao"); knife.opacity() == kKnifeHeld) knife.setOpacity(kOpaque);
    StepPanel::onTouchEnded(touch);
    if (berriesCut_ == kBerries) changeStep(kClose);
}

void GuoZhiCaoMeiView::bringBerry() {
    if (berriesCut_ == 0) return changeStep(kCut);
    sound().playAddTool();
    showNodes({"caomei/*"});
    node("caomei/ye").setOpacity(kOpaque);
    slideIn(node("caomei"), kOffLeft, kSlideSeconds, then(kCut));
}

void GuoZhiCaoMeiView::awaitCuts() {
    for (Node* line : nodes("jindu/*")) {
        line->setVisible(false);
        line->setName("jindu");
    }
    await<Cut>({
        .lines = "jindu",
        .hint = Hint::kHandAbove,
        .turned = [](int tag) { return tag <= kLeavesCut; },
        .onCut = [this](int tag) { cutAlong(tag); },
        // A knife that is still in the hand cuts the next strawberry at once.
        .takesOver = node("dao").opacity() == kKnifeHeld,
    });
}

void GuoZhiCaoMeiView::cutAlong(int tag) {
    if (tag == kLeavesCut) return node("caomei/ye").run(flyAway());
    hideNodes({"caomei/caomei"});
    changeStep(kHalvesLeave);
}

void GuoZhiCaoMeiView::sendHalvesOff() {
    ++berriesCut_;
    showNodes({"caomei_kai"});
    node("caomei_kai")
        .run(wait(0.5f) >> call([] { sound().playAddTool(); }) >> passOn(kSlideSeconds) >> then(kBerryComes));
}

}  // namespace tansyfold
