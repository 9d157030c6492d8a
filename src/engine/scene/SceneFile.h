#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/ports/Typesetter.h"

namespace tansyfold {

/// How one property of a node changes along the timeline.
struct Track {
    enum class Property { kAt, kMove, kScale, kRotation, kOpacity, kColor, kVisible, kPicture };
    struct Key {
        float time = 0;
        std::array<float, 3> value{};
        std::string picture;
        /// Shapes the way to this key.
        Ease ease = Ease::kLinear;
    };

    Property property;
    /// At least one, in order of time.
    std::vector<Key> keys;
    /// Cycles on its own length instead of following the timeline's.
    bool repeats = false;
};

/// One node as a scene file describes it.
struct NodePlan {
    enum class Kind { kNode, kSprite, kText, kBar, kParticles, kEmbed };
    /// What `position` is measured from; docs/resources.md has the meanings.
    enum class Placement { kAt, kMid, kStage, kOrigin };
    enum class Play { kNo, kOnce, kLoop };

    Kind kind = Kind::kNode;
    std::string name;
    std::optional<int> tag;
    Placement placement = Placement::kAt;
    Vec2 position;
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    std::optional<Vec2> scale;
    float rotation = 0;
    int opacity = 255;
    int z = 0;
    Color color = kWhite;
    bool visible = true;
    bool crop = false;

    /// The picture, the particle file or the embedded scene.
    std::string source;
    bool flipX = false;
    bool flipY = false;
    float percent = 100;
    Play play = Play::kNo;
    std::string text;
    TextStyle style;

    std::vector<Track> tracks;
    std::vector<NodePlan> children;
};

/// A stretch of a timeline, in seconds.
struct TimeSpan {
    float from = 0;
    float to = 0;
};

/// A scene file as read: a tree of nodes, and the timeline that animates them.
struct SceneFile {
    NodePlan root;
    float length = 0;
    std::map<std::string, TimeSpan> clips;
};

}  // namespace tansyfold
