#pragma once

#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "engine/nodes/Node.h"

namespace tansyfold {

class ListIconView;

/// An item that a video unlocks: a list icon by its name and number, or any node by its name and tag.
struct REWARDVIDEO_TYPE {
    std::string name;
    int num = 0;
    bool open = false;
};

/// Plays a reward video for whoever waits for one, and grants the reward when it was watched to its end.
///
/// The waiting node is either a `RewardTaker`, which rewards itself, or a locked item, which is unlocked.
class RewardVideoManager : public Singleton<RewardVideoManager> {
public:
    RewardVideoManager() { initLock(); }

    /// Makes `waiting` the waiting node and opens a video.
    void watchVideoFor(Node& waiting);
    /// Does nothing unless the host has reported a video ready.
    void onRewardVideoOpen();
    void onRewardVideoClose(bool complete);

    Node* getOpenLock() const { return openLock_.get(); }
    void setOpenLock(Node* waiting) { openLock_ = waiting; }
    bool getRewardVideoSuccess() const { return rewardVideoSuccess_; }
    void setRewardVideoSuccess(bool ready) { rewardVideoSuccess_ = ready; }

    bool getIconIsLock(const ListIconView& icon) const;
    bool getNodeIsLock(const Node& node) const { return isLocked(node.name(), node.tag()); }
    /// Each puts the lock badge on the item, if it is locked. `height` is a share of the node's.
    void addIconLock(ListIconView& icon) const;
    void addNodeLock(Node& node, float height) const;
    void onClickIconLock(ListIconView& icon);
    void onClickNodeLock(Node& node) { watchVideoFor(node); }
    /// Unlocks an item for the rest of the run.
    void setCurrentOpen(const std::string& name, int num);

private:
    void initLock();
    bool isLocked(const std::string& name, int num) const;
    void grant();

    std::vector<REWARDVIDEO_TYPE> locks_;
    Handle<Node> openLock_;
    bool rewardVideoSuccess_ = false;
    /// A video was shown and its close has not been reported yet.
    bool playing_ = false;
};

}  // namespace tansyfold
