#pragma once

#include "engine/Singleton.h"

namespace tansyfold {

/// The piggy bank, which fills as dishes are served and pays out for a reward video.
class CunQianGuanManager : public Singleton<CunQianGuanManager> {
public:
    int getCunQianGuanQian() const { return amount_; }
    void setCunQianGuanQian(int amount) { amount_ = amount; }

    /// A dish is served: a few coins go in, and a label on the HUD says how many.
    void addLiaoLi();
    /// The bank has been paid out, and starts again from the base amount of the chef's level.
    void addLingQu();

private:
    int amount_ = 0;
};

}  // namespace tansyfold
