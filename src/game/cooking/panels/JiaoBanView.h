#pragma once

#include "game/cooking/StepPanel.h"

namespace tansyfold {

/// The base of the panels in which a bowl is stirred by moving a mixer about in it.
///
/// A subclass loads its scene file, with "jiaobanji", "kuang"/"zhuan" and "jindu"/"bar", and then calls this
/// class's `onRun`. The panel closes at the first lift after `addEndAction(true)`.
class JiaoBanView : public StepPanel {
protected:
    void onRun() override;

    /// One move of the mixer.
    virtual void addJinDu() {}
    /// Start and stop the mixer's sound and the swirl. When the stirring is `done`, the mixer also leaves.
    void addStartAction();
    void addEndAction(bool done);
    /// Turns what is in the bowl and adds to the bar. A full bar ends the stirring, with stars.
    void turnBowl(float percent);

private:
    void moveMixer(const Touch& touch);

    bool isEnd_ = false;
};

}  // namespace tansyfold
