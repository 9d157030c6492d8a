#pragma once

#include "engine/Singleton.h"
#include "game/ui/BaseView.h"

namespace tansyfold {

/// Shows one skeleton animation.
class SkeletonView : public BaseView {
public:
    /// Plays "<name>_animation" of "<name>_armature" that many times; 0 is for ever.
    void addSkeletonAnimate(const std::string& name, int playCount);
};

/// Loads the game's skeleton at start-up, and builds views of it that are adapted to the window.
class SkeletonManager : public Singleton<SkeletonManager> {
public:
    SkeletonManager() { addInitFire(); }

    /// An armature is drawn around its origin, so of the placements only bottom, top and centred apply.
    static std::unique_ptr<SkeletonView> getActionNodeFromSkeleton(const std::string& name, ALIGNTYPE align,
                                                                   SCALETYPE scale, int playCount);

private:
    static void addInitFire();
};

}  // namespace tansyfold
