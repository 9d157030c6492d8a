#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace tansyfold {

/// Where a bone stands in its parent bone; in an animation, how far it is from that.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    float scale = 1;
};

/// A figure of bones, each of which may carry a part of the atlas, and its animations.
struct ArmatureData {
    struct Bone {
        std::string name;
        /// An earlier bone, or empty.
        std::string parent;
        std::string part;
        BonePose rest;
    };
    struct Key {
        float time;
        BonePose pose;
    };
    struct Animation {
        float length = 0;
        /// By bone, in order of time.
        std::map<std::string, std::vector<Key>> keys;
    };

    std::vector<Bone> bones;
    std::map<std::string, Animation> animations;
};

/// One picture, and the named parts of it in units from its top left.
struct Atlas {
    std::string picture;
    std::map<std::string, Rect> parts;
};

/// Both throw `ParseError`. docs/resources.md describes the files.
std::map<std::string, ArmatureData> parseSkeleton(std::string_view json);
Atlas parseAtlas(std::string_view json);

}  // namespace tansyfold
