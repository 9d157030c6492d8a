/*
 * Builds a tree of nodes from bone data and moves it by keyed changes. The constructor makes the
 * bones, hangs sprites on them and sets the rest pose; play() runs a tween that calls pose(),
 * which combines each bone's rest with what poseAt() reads from the keys. The tween refers to the
 * animation inside data_, so data_ must not change while one plays.
 */
#include "engine/skeleton/Armature.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"

namespace tansyfold {
namespace {

constexpr int kAnimationTag = 1;

BonePose poseAt(const std::vector<ArmatureData::Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &ArmatureData::Key::time);
    // A time outside the keys holds the nearest one. Between them next is later than time, so the
    // divisor below is above 0.
    if (next == keys.begin()) return keys.front().pose;
    if (next == keys.end()) return keys.back().pose;
    const auto& [since, from] = *(next - 1);
    const float t = (time - since) / (next->time - since);
    return {mix(from.position, next->pose.position, t), mix(from.rotation, next->pose.rotation, t),
            mix(from.scale, next->pose.scale, t)};
}

}  // namespace

Armature::Armature(ArmatureData data, const Atlas& atlas) : data_(std::move(data)) {
    for (const ArmatureData::Bone& bone : data_.bones) {
        // A bone must come after its parent in the list; one whose parent is not found hangs from
        // the armature itself.
        const auto parent = bones_.find(bone.parent);
        Node& node = (parent == bones_.end() ? *this : *parent->second).add<Node>();
        node.setName(bone.name);
        bones_[bone.name] = node;

        if (const auto part = atlas.parts.find(bone.part); part != atlas.parts.end()) {
            Sprite& sprite = node.add<Sprite>(atlas.picture);
            const Rect fromTop = part->second;
            // The atlas measures from the top and the region from the bottom: a part whose top()
            // is 100 in a picture 256 high starts at 156.
            sprite.setRegion(
                {fromTop.x, sprite.size().height - fromTop.top(), fromTop.width, fromTop.height});
        }
    }
    pose({}, 0);
}

void Armature::play(const std::string& animation, int times) {
    const auto found = data_.animations.find(animation);
    if (found == data_.animations.end()) return logError("no skeleton animation \"" + animation + '"');
    const ArmatureData::Animation& chosen = found->second;
    const Action once = tween(chosen.length, Ease::kLinear, [this, &chosen](Node&) {
        return [this, &chosen](float t) { pose(chosen, t * chosen.length); };
    });
    // Stopping comes first because the new action has the same tag.
    stopActions(kAnimationTag);
    run((times > 0 ? repeat(once, times) : forever(once)).tagged(kAnimationTag));
}

void Armature::pose(const ArmatureData::Animation& animation, float time) {
    for (const ArmatureData::Bone& bone : data_.bones) {
        Node* node = bones_[bone.name].get();
        if (!node) continue;
        const auto keys = animation.keys.find(bone.name);
        // A bone without keys is still set, so nothing stays from the animation before.
        const BonePose change = keys == animation.keys.end() ? BonePose{} : poseAt(keys->second, time);
        node->setPosition(bone.rest.position + change.position);
        node->setRotation(bone.rest.rotation + change.rotation);
        node->setScale(bone.rest.scale * change.scale);
    }
}

}  // namespace tansyfold
