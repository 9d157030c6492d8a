/*
 * Fills a tank while the player holds the crank and moves the finger. Touch down starts the water,
 * moves add to the fill, and release stops the water and settles the reward. Running out of time
 * does not end the game.
 */
#include "game/farm/care/MuChangHuanShuiView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "game/shell/SoundManager.h"
#include "game/ui/HeadManager.h"

namespace tansyfold {
namespace {

constexpr const char* kCrank = "kuang/yaogan";
constexpr const char* kStream = "kuang/shuiliu";
constexpr const char* kRunningWater = "QX/MC/liushui.mp3";
constexpr int kFull = 100;
constexpr int kPercentPerMove = 2;
constexpr float kDegreesPerMove = 10;

}  // namespace

void MuChangHuanShuiView::onRun() {
    addGrayLayer();
    loadUI("qx_csb/MC_huanshui.csb");
    setFilled(0);
    run(forever(call([this] { addShiJian(); }) >> wait(1)));
    run(wait(0.5f) >> call([this] { HeadManager::addXuanZhuanGuideHead(ui(kCrank)); }));
}

void MuChangHuanShuiView::addShiJian() {
    // The first call comes without a wait, so the clock starts from 19 on screen, and it stays at
    // 0 once it runs out.
    countdown_ = std::max(countdown_ - 1, 0);
    ui("kuang/biao").childAt<Label>(0).setNumber(countdown_);
}

void MuChangHuanShuiView::setFilled(int percent) {
    filled_ = percent;
    for (const char* bar : {"kuang/shui", "kuang/jindu/bar"}) {
        ui<ProgressBar>(bar).setPercent(static_cast<float>(percent));
    }
}

bool MuChangHuanShuiView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({&ui(kCrank)}, touch.location));
    if (getClickNode()) {
        sound().playLoopEffect(kRunningWater);
        ui(kStream).setVisible(true);
    }
    return true;
}

void MuChangHuanShuiView::onTouchMoved(const Touch&) {
    Node* crank = getClickNode();
    if (!crank || filled_ == kFull) return;

    // Each move event counts the same however far the finger went, so 50 events fill the tank. The
    // step must divide 100, because the tests for a full tank compare for equality.
    setFilled(filled_ + kPercentPerMove);
    crank->setRotation(std::fmod(crank->rotation() + kDegreesPerMove, 360.f));
    sound().playTimeEffect("QX/MC/zhuan.mp3", 0.3f);
    if (filled_ == kFull) {
        HeadManager::removeGuideHead();
        // This also stops the countdown, so holding on to the crank after the tank is full costs
        // no time.
        stopActions();
    }
}

void MuChangHuanShuiView::onTouchEnded(const Touch&) {
    if (!getClickNode()) return;
    sound().stopLoopEffect(kRunningWater);
    ui(kStream).setVisible(false);
    if (filled_ < kFull) return;
    if (countdown_ > 0) reward_.hasten();
    close(reward_.pay);
}

}  // namespace tansyfold
