#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// The panel in which a bulb of garlic is peeled and split, and three of its cloves are smashed and skinned.
class JianSanWenYuSuanView : public StepPanel {
public:
    enum : GAME_STEP {
        kPeel = 174,
        kPeeled = 175,
        kSplit = 176,
        kSplitApart = 177,
        kBringClove = 178,
        kAskToSmash = 179,
        kSmash = 180,
        kAskToSkin = 181,
        kSkin = 182,
        kEnd = 183,
    };

protected:
    void onRun() override;
    void decodeStep() override;

private:
    /// Waits, under a bar that starts empty, until every child of `group` has been rubbed off.
    void awaitRubbing(const std::string& group, const std::string& sound, Next next);
    void bringClove();
    void smashClove();
    void skinClove();

    int clovesDone_ = 0;
};

}  // namespace tansyfold
