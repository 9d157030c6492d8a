/*
 * Leads an item or panel through watching a video: `watchVideoFor` stores it in `openLock_`,
 * `onRewardVideoOpen` starts the video, `onRewardVideoClose` judges the host's report and `grant`
 * hands out the reward. `playing_` ties a start to its close report, so that one video pays at
 * most once. Locks are pairs of name and number in `locks_`, and both list icons and plain nodes
 * are checked against them and opened through them.
 */
#include "game/services/ads/RewardVideoManager.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "game/services/SDKManager.h"
#include "game/services/ads/RewardTaker.h"
#include "game/services/ads/RewardVideoLoadingView.h"
#include "game/services/ads/RewardVideoLockView.h"
#include "game/shell/UiLayer.h"
#include "game/ui/ParManager.h"
#include "game/ui/lists/ListIconView.h"

namespace tansyfold {
namespace {

constexpr auto kWaitingPanel = "video_loading";

// The badge gets its name in `addLockPng`, and `grant` finds it by that name to remove it. The
// height is a fraction of the item's size, not a distance.
void addBadge(Node& item, float height) {
    auto& badge = item.add<RewardVideoLockView>();
    badge.addLockPng();
    badge.setPosition(item.size().at({0.5f, height}));
}

}  // namespace

void RewardVideoManager::initLock() {
    constexpr int kLockedNumber = 3;
    for (const char* name :
         {"icon_lu",         "icon_zuoyi",          "icon_huatan",       "icon_shu",
          "icon_shuichi",    "icon_penquan",        "icon_ludeng",       "icon_zhalan",
          "icon_gongmen",    "icon_kuaicanzhuoyi",  "icon_lajitong",     "icon_tingchechang",
          "icon_zheyangsan", "icon_ludengguanggao", "icon_ditan",        "icon_zhuoyi",
          "icon_huakuang",   "icon_penzai",         "icon_zizhuyinliao", "icon_zizhutiandian"}) {
        // Only number 3 of each name is locked: icon_lu with 3 has an entry, while icon_lu with 2
        // has none and so counts as open.
        locks_.push_back({.name = name, .num = kLockedNumber});
    }
}

void RewardVideoManager::watchVideoFor(Node& waiting) {
    setOpenLock(&waiting);
    onRewardVideoOpen();
}

void RewardVideoManager::onRewardVideoOpen() {
    SDKManager& sdk = SDKManager::getInstance();
    if (!sdk.isRewardVideoLoader()) return;
    UiLayer::getInstance().add<RewardVideoLoadingView>().setName(kWaitingPanel);
    // Set before the host is asked, so that a close report arriving within that call still counts.
    playing_ = true;
    sdk.showRewardVideo();
}

void RewardVideoManager::onRewardVideoClose(bool complete) {
    UiLayer::getInstance().removeChild(kWaitingPanel);
    // A report that is repeated, or that follows no video, pays nothing.
    const bool earned = std::exchange(playing_, false) && complete;
    if (!earned || !openLock_) return;
    // Until the reward has come, a bare pop-up keeps the child from leaving or starting another video.
    openLock_->add<SUIView>().run(wait(0.2f) >> call([this] { grant(); }) >> removeSelf());
}

void RewardVideoManager::grant() {
    Node* waiting = openLock_.get();
    if (!waiting) return;
    // A panel gives out its own reward. This returns before `openLock_` is cleared, so the panel
    // can be paid for a further video without being stored again.
    if (auto* taker = waiting->as<RewardTaker>()) return taker->onVideoReward();

    waiting->removeChild(RewardVideoLockView::kName);
    if (const auto* icon = waiting->as<ListIconView>()) {
        setCurrentOpen(icon->getIconName(), icon->getIconNum());
    } else {
        // A plain node must carry the lock's name and number as its name and tag, or no lock
        // opens.
        setCurrentOpen(waiting->name(), waiting->tag());
    }
    ParManager::addChuXianParticle(*waiting);
    setOpenLock(nullptr);
}

bool RewardVideoManager::isLocked(const std::string& name, int num) const {
    const auto lock =
        std::ranges::find_if(locks_, [&](const auto& each) { return each.name == name && each.num == num; });
    return lock != locks_.end() && !lock->open;
}

bool RewardVideoManager::getIconIsLock(const ListIconView& icon) const {
    return isLocked(icon.getIconName(), icon.getIconNum());
}

void RewardVideoManager::addIconLock(ListIconView& icon) const {
    if (getIconIsLock(icon)) addBadge(icon, 0.4f);
}

void RewardVideoManager::addNodeLock(Node& node, float height) const {
    if (getNodeIsLock(node)) addBadge(node, height);
}

void RewardVideoManager::onClickIconLock(ListIconView& icon) {
    watchVideoFor(icon);
}

void RewardVideoManager::setCurrentOpen(const std::string& name, int num) {
    for (REWARDVIDEO_TYPE& lock : locks_) {
        // A pair that is not in the list changes nothing.
        if (lock.name == name && lock.num == num) lock.open = true;
    }
}

}  // namespace tansyfold
