/*
 * Plays a scene's timeline by posing its keyed nodes again and again. play() poses the first
 * moment and runs the action from timeline(), whose Playback adds up the elapsed time, maps it
 * into the chosen clip and calls pose(). There applyTrack() mixes the two keys around the time and
 * sets the node. Values come from the keys and the stored home, not from the node's present state.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"

namespace tansyfold {
namespace {

void applyTrack(const Track& track, float time, Node& node, Vec2 home) {
    // next is the first key later than time. With keys 0: 10 and 2: 30, time 0.5 is a quarter of
    // the way, so a linear ease gives 15. Outside the keys, from and to are the same key and its
    // value holds.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Track::Key::time);
    const Track::Key& from = next == track.keys.begin() ? *next : *(next - 1);
    const Track::Key& to = next == track.keys.end() ? from : *next;
    const float t = &from == &to ? 0 : eased(to.ease, (time - from.time) / (to.time - from.time));
    const auto value = [&](int i) { return mix(from.value[i], to.value[i], t); };
    const auto byte = [&](int i) {
        // Eases that overshoot can leave the range, and the cast alone would wrap 260 round to 4.
        return static_cast<std::uint8_t>(std::clamp(std::lround(value(i)), 0L, 255L));
    };

    switch (track.property) {
    case Track::Property::kAt:
        return node.setPosition({value(0), value(1)});
    case Track::Property::kMove:
        return node.setPosition(home + Vec2{value(0), value(1)});
    case Track::Property::kScale:
        return node.setScale({value(0), value(1)});
    case Track::Property::kRotation:
        return node.setRotation(value(0));
    case Track::Property::kOpacity:
        return node.setOpacity(byte(0));
    case Track::Property::kColor:
        return node.setColor({byte(0), byte(1), byte(2)});
    case Track::Property::kVisible:
        return node.setVisible(value(0) != 0);
    case Track::Property::kPicture:
        // Pictures are not mixed: the earlier key's stays until the next key's time, and is set
        // only when it differs.
        if (Sprite& sprite = *node.as<Sprite>(); sprite.pictureFile() != from.picture) {
            sprite.setPicture(from.picture);
        }
    }
}

}  // namespace

/// One playing of a stretch of the timeline of the scene that performs it.
class Scene::Playback : public Motion {
public:
    Playback(bool loop, std::string clip) : loop_(loop), clipName_(std::move(clip)) {}

    std::optional<double> advance(Performer& performer, double seconds) override {
        Scene* scene = performer.node->as<Scene>();
        if (!scene || !scene->content_) return seconds;
        if (!clip_) clip_ = findClip(*scene);

        elapsed_ += seconds;
        const double length = clip_->to - clip_->from;
        // A span without length, such as that of an unknown clip, ends at once even when looping,
        // as fmod() by 0 gives no number. Time left over is returned: 2.2 seconds into a span of 2
        // gives 0.2.
        if (length <= 0 || (!loop_ && elapsed_ + kTolerance >= length)) {
            scene->pose(clip_->to, elapsed_);
            return std::max(0.0, elapsed_ - length);
        }
        // A looping clip from 1 to 3 stands at 2 after 5 seconds. The cycle time is not wrapped,
        // so repeating tracks run on when the clip starts again.
        scene->pose(static_cast<float>(clip_->from + std::fmod(elapsed_, length)), elapsed_);
        return std::nullopt;
    }

private:
    TimeSpan findClip(const Scene& scene) const {
        if (clipName_.empty()) return {0, scene.length()};
        const auto found = scene.content_->clips.find(clipName_);
        if (found != scene.content_->clips.end()) return found->second;
        logError(scene.file() + " has no clip \"" + clipName_ + '"');
        return {};
    }

    bool loop_;
    std::string clipName_;
    std::optional<TimeSpan> clip_;
    double elapsed_ = 0;
};

Action Scene::timeline(bool loop, std::string clip) {
    // Only the scene that runs it knows how long it lasts.
    return {std::numeric_limits<double>::infinity(),
            [loop, clip = std::move(clip)] { return std::make_unique<Playback>(loop, clip); }};
}

void Scene::play(bool loop, const std::string& clip, int actionTag) {
    // This Playback only sets the first pose and is dropped; the action makes its own, which
    // starts from 0.
    if (Performer self{*this}; self.active()) Playback(loop, clip).advance(self, 0);
    run(timeline(loop, clip).tagged(actionTag));
}

void Scene::pose(float time, double cycleTime) {
    for (const Keyed& keyed : keyed_) {
        if (!keyed.node) continue;
        for (const Track& track : keyed.plan->tracks) {
            const float period = track.keys.back().time;
            // With the last key at 1.5, cycle time 4 becomes 1. A track whose last key is at 0 has
            // nothing to cycle through and follows the timeline.
            const bool cycles = track.repeats && period > 0;
            applyTrack(track, cycles ? static_cast<float>(std::fmod(cycleTime, period)) : time, *keyed.node,
                       keyed.home);
        }
    }
}

}  // namespace tansyfold
