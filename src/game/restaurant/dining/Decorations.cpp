/*
 * Applies the player's saved decoration styles to the sprites of the room. The door has a
 * ready-made node for each style and only switches which one is visible; every other group is
 * found by sprite name through a table and given a new picture.
 */
#include "game/restaurant/dining/Decorations.h"

#include "engine/nodes/Sprite.h"
#include "game/progress/decorations/ZhuangXiuManager.h"
#include "game/progress/state/DataManager.h"
#include "game/restaurant/Dishes.h"
#include "game/ui/Showing.h"

namespace tansyfold {
namespace {

/// The sprites of one name, wherever they are in the room, and their pictures without the style's number.
struct Furnishing {
    CangTing group;
    const char* name;
    const char* pictures;
};

// A group may have several rows: `kZhuoYi` changes the chairs and the tables together, so the
// lookup must not stop at its first match.
constexpr Furnishing kFurnishings[] = {
    {CangTing::kPenZai, "penzai", "QX/CT/penzai/penzai_"},
    {CangTing::kQiang, "qiang", "QX/CT/qiangmian/qiangmian_"},
    {CangTing::kDiBan, "diban", "QX/CT/dimian/dimian_"},
    {CangTing::kDiTan, "ditan", "QX/CT/ditan/ditan_"},
    {CangTing::kChuang, "chuang", "QX/CT/chuanghu/chuanghu_"},
    {CangTing::kZhuoYi, "yizi", "QX/CT/yizi/yizi_"},
    {CangTing::kZhuoYi, "zhuozi", "QX/CT/zhuozi/zhuozi_"},
};

void restyle(Node& node, const Furnishing& furnishing, int style) {
    // The name alone is not enough, as "zhuozi" names both the parent of the tables and each
    // table's top. Only a sprite can take a picture.
    if (Sprite* sprite = node.as<Sprite>(); sprite && node.name() == furnishing.name) {
        sprite->setPicture(numberedPicture(furnishing.pictures, style));
    }
    for (Node* child : node.children()) restyle(*child, furnishing, style);
}

}  // namespace

void showChosenStyle(Node& room, CangTing group) {
    const int chosen = DataManager::getInstance().getCangTing(group);
    if (group == CangTing::kMen) return showOnlyTag(room.child("men"), chosen);

    // A damaged save may name a style that there is no picture for.
    const int style = std::clamp(chosen, 1, ZhuangXiuManager::kStylesPerGroup);
    for (const Furnishing& furnishing : kFurnishings) {
        if (furnishing.group == group) restyle(room, furnishing, style);
    }
}

void showChosenStyles(Node& room) {
    // Counts through the ids, so they must be consecutive, with `kMen` first and `kZhuoYi` last.
    for (int group = idOf(CangTing::kMen); group <= idOf(CangTing::kZhuoYi); ++group) {
        showChosenStyle(room, static_cast<CangTing>(group));
    }
}

}  // namespace tansyfold
