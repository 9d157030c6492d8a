/*
 * Turns scrubbing on the crank into mincing progress. The progress has no variable of its own: it
 * is stored as the horizontal scale of the bar, written by showProgress() and read back by
 * progress(), so nothing else may scale that node. Moves only rotate the crank, while strokes add
 * the progress that ends the panel.
 */
#include "game/recipes/hamburger/HanBaoJiaoRouView.h"

#include <algorithm>
#include <cmath>

#include "game/cooking/gestures/Scrub.h"
#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {
namespace {

constexpr char kCrank[] = "kuang/yaogan";
constexpr char kStrands[] = "kuang/rou_chu";
constexpr char kFill[] = "jindu/tiao";
constexpr float kDegreesPerMove = 10;
constexpr float kProgressPerMove = 0.01f;
/// The scale of the pork in a full hopper.
constexpr float kFullHopper = 0.62f;

}  // namespace

void HanBaoJiaoRouView::onRun() {
    loadPanel("qx_csb/CF_hanbao_jiaorou.csb");
    hideNodes({kStrands});
    showProgress(0);
    startAfter(kPanelDelay, [this] { HeadManager::addXuanZhuanGuideHead(node(kCrank)); });
    await<Scrub>({
        .node = kCrank,
        .onMove = [this] { turnCrank(); },
        .onStroke = [this](const Touch&) { grind(); },
        .isDone = [this] { return progress() >= 1; },
        .next =
            [this] {
                HeadManager::removeGuideHead();
                finish();
            },
    });
}

void HanBaoJiaoRouView::turnCrank() {
    Node& crank = node(kCrank);
    // Wraps the angle so that it stays below a full turn: 355 + 10 becomes 5.
    crank.setRotation(std::fmod(crank.rotation() + kDegreesPerMove, 360.f));
}

void HanBaoJiaoRouView::grind() {
    showNodes({kStrands});
    // Without the cap the pork's scale, which shrinks with 1 - progress, could turn negative.
    showProgress(std::min(progress() + kProgressPerMove, 1.f));
    sound().playTimeEffect("QX/CF/hanbaopai/jiaorou.mp3", 1);
}

void HanBaoJiaoRouView::showProgress(float progress) {
    node(kFill).setScaleX(progress);
    node("kuang/rou").setScale(progress);
    // Halfway, the mince has scale 0.5 and the pork 0.5 * 0.62 = 0.31.
    node("kuang/roukuai").setScale((1 - progress) * kFullHopper);
}

float HanBaoJiaoRouView::progress() {
    return node(kFill).scale().x;
}

}  // namespace tansyfold
