#pragma once

#include "engine/Singleton.h"
#include "engine/skeleton/Armature.h"

namespace tansyfold {

/// The skeletons that have been loaded, from which armatures are built by name.
class SkeletonLibrary : public Singleton<SkeletonLibrary> {
public:
    /// A file that is missing or damaged is logged, and adds nothing.
    void load(const std::string& skeletonFile, const std::string& atlasFile);
    /// An unknown name is logged, and gives an armature without bones.
    std::unique_ptr<Armature> build(const std::string& name) const;

private:
    std::map<std::string, std::pair<ArmatureData, Atlas>> armatures_;
};

}  // namespace tansyfold
