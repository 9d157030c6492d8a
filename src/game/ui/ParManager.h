#pragma once

#include "engine/particles/Particles.h"

namespace tansyfold {

/// Places the game's particle effects, each with its sound.
class ParManager {
public:
    /// On `EffectLayer` at the small scale, at a window point or at a node's position.
    static Particles& addParticle(const std::string& file, Vec2 point);
    static Particles& addParticle(const std::string& file, const Node& node);
    /// Inside the node, at its centre.
    static Particles& addNodeParticle(const std::string& file, Node& node);
    /// Inside the node, running round its edge once in four seconds.
    static Particles& addCirclingParticle(const std::string& file, Node& node);

    /// A sparkle for something that appears.
    static void addChuXianParticle(const Node& node);
    /// Stars for something done, and a smaller burst.
    static void addWanChengParticle(const Node& node, bool withSound);
    static void addWanChengXiaoParticle(const Node& node, bool withSound);
    /// Glitter that runs round the node's edge, as its child `kHuanRaoName`.
    static void addHuanRaoParticle(Node& node);
    static constexpr const char* kHuanRaoName = "huanrao_par";
    /// The swirl of a change: four trails across the node, or one puff on it.
    static void addHuanZhuangParticle(const Node& node, bool big);
};

}  // namespace tansyfold
