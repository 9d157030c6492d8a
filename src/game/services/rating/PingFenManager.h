#pragma once

#include "engine/Singleton.h"

namespace tansyfold {

/// Asks for a rating on every seventh visit to the restaurant, until the player has once agreed.
class PingFenManager : public Singleton<PingFenManager> {
public:
    static constexpr const char* kRatedKey = "has_pingfen";

    /// Counts one visit.
    void check_add_pingfen();

    int getChuXianLevel() const { return chuXianLevel_; }
    void setChuXianLevel(int visits) { chuXianLevel_ = visits; }

private:
    int chuXianLevel_ = 0;
};

}  // namespace tansyfold
