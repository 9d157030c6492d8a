/*
 * Parses a skeleton file and its atlas, and keeps what they give by armature name. `load` fills
 * the map, and `build` makes a new node from an entry on each call.
 */
#include "engine/skeleton/SkeletonLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/resources/Files.h"

namespace tansyfold {

void SkeletonLibrary::load(const std::string& skeletonFile, const std::string& atlasFile) try {
    const std::optional<std::string> skeleton = stage().files().read(skeletonFile);
    const std::optional<std::string> atlasText = stage().files().read(atlasFile);
    if (!skeleton || !atlasText) return;
    const Atlas atlas = parseAtlas(*atlasText);
    // Both files have been parsed by the time the first entry is stored, so a parse error leaves
    // the map as it was. A name already there is replaced, and each entry has its own copy of the
    // atlas.
    for (auto& [name, armature] : parseSkeleton(*skeleton)) armatures_[name] = {std::move(armature), atlas};
} catch (const ParseError& error) {
    logError(skeletonFile + " with " + atlasFile + ": " + error.what());
}

std::unique_ptr<Armature> SkeletonLibrary::build(const std::string& name) const {
    const auto found = armatures_.find(name);
    if (found != armatures_.end()) return makeNode<Armature>(found->second.first, found->second.second);
    logError("no armature \"" + name + '"');
    return makeNode<Armature>(ArmatureData{}, Atlas{});
}

}  // namespace tansyfold
