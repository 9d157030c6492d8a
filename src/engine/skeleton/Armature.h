#pragma once

#include "engine/nodes/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace tansyfold {

/// A figure on stage: one node for each bone, named after it.
class Armature : public Node {
public:
    Armature(ArmatureData data, const Atlas& atlas);

    /// Plays it in place of any other, `times` times or, for 0, for ever. An unknown name is logged.
    void play(const std::string& animation, int times);

private:
    void pose(const ArmatureData::Animation& animation, float time);

    ArmatureData data_;
    std::map<std::string, Handle<Node>> bones_;
};

}  // namespace tansyfold
