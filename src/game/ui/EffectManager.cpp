/*
 * Turns each effect into actions run by the node itself, so a call returns at once and the motion
 * plays out afterwards. Effects that go through `runInstead` replace what the node was doing,
 * while the others run beside it. Targets are fixed at the call, from `rest` or from the node's
 * current position, so a moving node must be in its proper place first. The covers shown here sit
 * on the effect layer and remove themselves.
 */
#include "game/ui/EffectManager.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/Layout.h"
#include "game/shell/SoundManager.h"
#include "game/ui/DropView.h"

namespace tansyfold {
namespace {

// Stopping first matters for scale effects: an endless pulse left running would go on changing the
// same scale.
void runInstead(Node& node, const Action& action) {
    node.stopActions();
    node.run(action);
}

Vec2 offStageOnOwnSide(const Node& tool) {
    // With a design width of 1000, a tool at x 700 goes to 1700 and one at 200 to -800. The exact
    // middle counts as right.
    const bool onTheRight = tool.position().x >= kDesignSize.width / 2;
    return tool.position() + Vec2{onTheRight ? kDesignSize.width : -kDesignSize.width, 0};
}

Node& addCover(const std::string& picture, int opacity) {
    Node& cover =
        EffectLayer::getInstance().addChild(EffectManager::makeWindowCover(picture), EffectLayer::kCoverZ);
    cover.setOpacity(opacity);
    return cover;
}

}  // namespace

void EffectManager::playToFlatToInit(Node& node, Vec2 rest) {
    // For a `rest` of 2 the scale goes to (2.2, 1.4), then (1.8, 2.2), then back to 2, in 0.3 s
    // altogether.
    runInstead(node, scaleTo(rest * Vec2{1.1f, 0.7f}, 0.1f) >> scaleTo(rest * Vec2{0.9f, 1.1f}, 0.1f) >>
                         scaleTo(rest, 0.1f));
}

void EffectManager::playScale(Node& node, Vec2 rest) {
    node.run(forever(scaleTo(rest * 0.9f, 0.5f) >> scaleTo(rest * 1.1f, 0.5f)));
}

void EffectManager::playScaleMan(Node& node, Vec2 rest) {
    node.run(forever(scaleTo(rest * 0.97f, 1) >> scaleTo(rest * 1.03f, 1)));
}

void EffectManager::playBySmallToBig(Node& node, Vec2 rest) {
    node.setScale(0);
    runInstead(node, scaleTo(rest, 0.5f, Ease::kBackOut));
}

void EffectManager::playByBigToSmall(Node& node, Vec2 rest) {
    node.setScale(rest);
    removeToBigUI(node);
}

void EffectManager::addToBigUI(Node& node) {
    node.setVisible(true);
    // Uses the default `rest`, so the node ends at scale 1 whatever scale it had before.
    playBySmallToBig(node);
}

void EffectManager::removeToBigUI(Node& node) {
    runInstead(node, scaleTo(0, 0.5f, Ease::kBackIn));
}

void EffectManager::playShake(Node& node) {
    node.run(forever(rotateTo(-15, 0.5f) >> rotateTo(15, 0.5f)));
}

void EffectManager::playJump(Node& node, int count) {
    // The landing point is the position at the call, so a call in mid-jump would make that height
    // the new ground.
    const Action jump = jumpTo(node.position(), 50, 1, 0.5f);
    node.run(count == 0 ? forever(jump) : repeat(jump, count));
}

void EffectManager::addJianYin(Node& node) {
    node.setOpacity(0);
    runInstead(node, fadeIn(0.3f));
}

void EffectManager::removeJianYin(Node& node, bool thenHide) {
    // Without `thenHide` the node stays visible at opacity 0, which `HitTest` still refuses as a
    // touch target.
    runInstead(node, thenHide ? fadeOut(0.3f) >> hide() : fadeOut(0.3f));
}

void EffectManager::addDiaoLuo(Node& node, float height) {
    // The target must be read before the node is lifted: from y 200 it is raised to 300 by default
    // and falls back to 200.
    node.run(moveTo(node.position(), 0.3f));
    node.setY(node.position().y + height);
}

void EffectManager::addPinTu(Node& node) {
    node.run(scaleTo(1.2f, 0.5f) >> wait(0.2f) >>
             together(scaleTo(1, 0.6f), rotateTo(180, 0.3f) >> rotateTo(360, 0.3f)));
}

void EffectManager::addToolEffect(DropView& view, Node& tool, bool handFlipped) {
    sound().playAddTool();
    // The target is read before the tool is moved away below. The view may go during the slide,
    // hence the handle, whereas the tool runs this action itself.
    tool.run(moveTo(tool.position(), 0.6f, Ease::kBackOut) >> call([view = Handle(view), &tool, handFlipped] {
                 tool.setOpacity(Node::kOpaque);
                 if (view) view->addToolHead(tool, handFlipped);
             }));
    tool.setVisible(true);
    tool.setPosition(offStageOnOwnSide(tool));
    tool.setOpacity(Node::kOpaque - 1);
}

void EffectManager::removeToolEffect(Node& tool) {
    // The tool stays off stage once hidden. Set its position again before `addToolEffect`, which
    // slides to wherever the tool then is.
    tool.run(moveTo(offStageOnOwnSide(tool), 1, Ease::kBackOut) >> hide());
}

void EffectManager::addDuiGou(Node& node) {
    Sprite& tick = node.add<Sprite>("duigou.png");
    tick.setName("duigou");
    tick.setAnchor({0.5f, 0});
    tick.setPosition(node.size().at({0.5f, 0}));
    playToFlatToInit(tick);
}

void EffectManager::addZhaYan(Node& eyelids) {
    // Gives 1.5, 1.6 or 1.7 s, drawn once per call, so several pairs of eyes need not blink
    // together.
    const float pause = 1.5f + static_cast<float>(stage().random().below(3)) / 10;
    eyelids.run(forever(hide() >> wait(pause) >> show() >> wait(0.1f)));
}

void EffectManager::addZhuanChang() {
    addCover("hei.png", 0).run(fadeIn(0.5f) >> wait(1) >> fadeOut(0.5f) >> removeSelf());
}

void EffectManager::addPrintScreen() {
    constexpr int kDim = 100;
    sound().playEffect("printscreen/xiangji.mp3");
    addCover("printscreen/effect.png", kDim)
        .run(repeat(fadeIn(0.05f) >> fadeTo(kDim, 0.05f), 2) >> removeSelf());
}

std::unique_ptr<Node> EffectManager::makeWindowCover(const std::string& picture) {
    auto cover = makeNode<Sprite>(picture);
    cover->setSize(stage().windowSize());
    cover->setPosition(stage().windowSize().centre());
    return cover;
}

}  // namespace tansyfold
