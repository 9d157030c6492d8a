#pragma once

#include "engine/Singleton.h"

namespace tansyfold {

/// Paces the full-screen ads, so that they never come close together.
class ADManager : public Singleton<ADManager> {
public:
    /// Asks the host for an interstitial, unless one was asked for a short while ago.
    void showInterstial();

    bool getAdOpen() const { return adOpen_; }
    void setAdOpen(bool open) { adOpen_ = open; }
    /// Counts the requests from 1 to 5, round and round.
    int getAdIndex() const { return adIndex_; }
    void setAdIndex(int index) { adIndex_ = index; }

private:
    bool adOpen_ = true;
    int adIndex_ = 0;
};

}  // namespace tansyfold
