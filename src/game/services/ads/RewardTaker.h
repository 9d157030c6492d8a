#pragma once

namespace tansyfold {

/// A panel that offers something for watching a video.
class RewardTaker {
public:
    virtual ~RewardTaker() = default;

    /// Runs once for each video that was watched to its end.
    virtual void onVideoReward() = 0;
};

}  // namespace tansyfold
