/*
 * Loads particle systems by file name and places them either on the shared `EffectLayer`, in
 * window coordinates, or inside a node as its child. The layer route goes through `addUnscaled`,
 * and `addParticle` sets the small screen scale on top of it. The named effects choose a file,
 * hand it to one of these helpers and in some cases play a sound. No state is kept between calls.
 */
#include "game/ui/ParManager.h"

#include <array>

#include "engine/actions/Actions.h"
#include "game/shell/EffectLayer.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"

namespace tansyfold {
namespace {

/// The ways of the four trails, in sevenths of the node's width and fifths of its height.
constexpr std::array<std::array<Vec2, 6>, 4> kZigzags{{
    {{{7, 0}, {0, 1}, {6, 2}, {1, 3}, {6, 4}, {1, 5}}},
    {{{0, 0}, {7, 1}, {1, 2}, {6, 3}, {1, 4}, {6, 5}}},
    {{{7, 5}, {0, 4}, {6, 3}, {1, 2}, {6, 1}, {1, 0}}},
    {{{0, 5}, {7, 4}, {1, 3}, {6, 2}, {1, 1}, {6, 0}}},
}};

// Appends 1, 2 or 3 at random, so a stem ending in "particle_x" may become "particle_x2.plist".
// Each stem used here needs all three files.
std::string oneOfThree(const std::string& stem) {
    return stem + std::to_string(1 + stage().random().below(3)) + ".plist";
}

Particles& addUnscaled(const std::string& file, Vec2 point) {
    Particles& system = EffectLayer::getInstance().add<Particles>(file);
    system.setPosition(point);
    return system;
}

}  // namespace

Particles& ParManager::addParticle(const std::string& file, Vec2 point) {
    Particles& system = addUnscaled(file, point);
    system.setScale(ScreenManager::getScreenSmallScale());
    return system;
}

Particles& ParManager::addParticle(const std::string& file, const Node& node) {
    return addParticle(file, node.worldPosition());
}

Particles& ParManager::addNodeParticle(const std::string& file, Node& node) {
    Particles& system = node.add<Particles>(file);
    system.setPosition(node.size().centre());
    return system;
}

void ParManager::addChuXianParticle(const Node& node) {
    addParticle("particle/chuxian/xiaoxing.plist", node);
    sound().playEffect("chuxian.mp3");
}

void ParManager::addWanChengParticle(const Node& node, bool withSound) {
    addParticle("particle/wancheng/particle_xingxing.plist", node);
    if (withSound) sound().playEffect("wancheng.mp3");
}

void ParManager::addWanChengXiaoParticle(const Node& node, bool withSound) {
    addParticle(oneOfThree("particle/wancheng/particle_wancheng"), node);
    if (withSound) sound().playEffect("wancheng.mp3");
}

Particles& ParManager::addCirclingParticle(const std::string& file, Node& node) {
    Particles& system = node.add<Particles>(file);
    const auto toCorner = [size = node.size()](Vec2 corner) { return moveTo(size.at(corner), 1); };
    // The round ends in the corner {0, 0}, where the next one sets out, so the loop has no jump.
    // Each side takes one second whatever its length, so long sides are covered faster.
    system.run(forever(toCorner({1, 0}) >> toCorner({1, 1}) >> toCorner({0, 1}) >> toCorner({0, 0})));
    return system;
}

void ParManager::addHuanRaoParticle(Node& node) {
    addCirclingParticle("particle/huanrao/particle_huanrao.plist", node).setName(kHuanRaoName);
}

void ParManager::addHuanZhuangParticle(const Node& node, bool big) {
    sound().playEffect(big ? "huanzhuang.mp3" : "huanzhuang_duan.mp3");
    if (!big) {
        addUnscaled(oneOfThree("particle/huanzhuang/particle_x"), node.worldPosition());
        return;
    }
    for (const auto& zigzag : kZigzags) {
        std::vector<Vec2> way;
        // The grid point {6, 2} becomes the fraction {6/7, 2/5} of the node and then a window
        // point. The way is worked out once, so it does not follow a node that moves later.
        for (const Vec2 point : zigzag)
            way.push_back(node.toWorld(node.size().at({point.x / 7, point.y / 5})));
        addUnscaled(oneOfThree("particle/huanzhuang/particle_da"), node.toWorld({})).run(moveThrough(way, 2));
    }
}

}  // namespace tansyfold
