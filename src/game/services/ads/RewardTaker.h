#pragma once

namespace tansyfold {

/// A panel that offers something for watching a video.
class RewardTaker {
public:
    virtual ~RewardTaker() = default;

    /// A video was watched to its end, and its reward follows in a moment.
    virtual void onRewardDue() {}
    /// Runs once for each video that was watched to its end.
    virtual void onVideoReward() = 0;
};

}  // namespace tansyfold
