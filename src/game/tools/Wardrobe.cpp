/*
 * Holds the table that tells, for each slot, which nodes show it, which pictures they take, and
 * which other slots it displaces or calls for. The table and the make-up hair are built on first
 * request and kept until the program ends, so the pointers and references handed out stay valid. A
 * rule works only from the row that states it, so two parts that exclude each other must each list
 * the other.
 */
#include "game/tools/Wardrobe.h"

#include <algorithm>

namespace tansyfold {
namespace {

using enum ZhuangBan;
using enum OutfitLayer::Shown;

/// A layer of the dressed figure whose pictures lie in the main folder.
OutfitLayer layer(const std::string& node, const std::string& stem, OutfitLayer::Shown shown = kAlways) {
    // Node and stem are separate because they can differ: node "mojing" takes its pictures from
    // the stem "yanjing".
    return {"nv/" + node, "pelk_1/zhuangban/pelk_" + stem, shown};
}

// A choice missing from the list hides the layer: 3 is not listed for "shangyi_hou", so top 3 is
// drawn without it.
OutfitLayer layer(const std::string& node, const std::string& stem, std::vector<int> listed) {
    OutfitLayer extra = layer(node, stem, kForListed);
    extra.listed = std::move(listed);
    return extra;
}

// A row reads slot, layers, large effect, slots taken off, slots put on; what is left out keeps
// its default. Each row needs at least one layer, since the effect is played on the first.
std::vector<OutfitPart> makeParts() {
    constexpr bool kBig = true;
    constexpr bool kSmall = false;
    // clang-format off
    return {
        {kYanJing, {{"face/yanjing", "pelk_6/huazhuang/pelk_tongkong"}}},
        {kTouFa, {{"nv/toufa", "dorv_6/st/dorv_toufa"}, {"nv/toufa_hou", "dorv_6/st/dorv_toufahou"}}},
        {kTouShi, {layer("toushi", "toushi")}},
        {kErHuan, {layer("erhuan", "erhuan")}},
        {kXiangLian, {layer("xianglian", "xianglian")}},
        {kMoJing, {layer("mojing", "yanjing")}},
        {kShouZhuo, {layer("shouzhuo", "shoulian")}},
        {kShouChi, {{"nv/shouchi", "tace_5/zhuangban/tace_caiqiu"}}},
        {kXieZi, {{"nv/xiezi", "dorv_6/st/dorv_xiezi"}}},
        {kWaZi, {{"nv/wazi", "relw_5/relw_zhuangban/relw_wazi"}}},

        {kShangYi, {layer("shangyi", "shangyi"),
                    layer("shangyi_hou", "shangyihou", {1, 2, 4, 5, 6, 7, 8}),
                    layer("shangyi_qian", "shangyiqian", {1, 2, 4, 5, 6, 8})}, kBig, {kLianYiQun}, {kXiaYi}},
        {kLianYiQun, {layer("lianyiqun", "lianyi"),
                      layer("lianyiqun_hou", "lianyihou", {2, 3, 5, 6, 8}),
                      layer("lianyiqun_qian", "lianyiqian", {2, 3, 4, 5, 6, 8})}, kBig, {kShangYi, kXiaYi}},
        {kXiaYi, {layer("xiayi", "xiayi"), layer("xiayi_hou", "xiayihou", {5, 6})}, kBig, {kLianYiQun}, {kShangYi}},
        {kWaiTao, {layer("waitao", "waitao"),
                   layer("waitao_hou", "waitaohou", {2, 4, 6}),
                   layer("waitao_qian", "waitaoqian", {1, 3, 4, 5, 6, 7, 8})}, kBig},

        {kYunDongXie, {layer("yundongxie", "yundongxie")}, kSmall, {kGaoGenXie, kLiangXie, kXueZi}},
        {kGaoGenXie, {layer("gaogenxie", "gaogenxie")}, kSmall, {kYunDongXie, kLiangXie, kXueZi}},
        {kLiangXie, {layer("liangxie", "liangxie")}, kSmall, {kYunDongXie, kGaoGenXie, kXueZi}},
        {kXueZi, {layer("xuezi", "xuezi")}, kSmall, {kYunDongXie, kGaoGenXie, kLiangXie}},

        {kXieBeiBao, {layer("xiebeibao", "beibao"), layer("xiebeibao_hou", "beibaohou", kWhenWorn)}, kSmall,
                     {kShiShangShouBao, kDaPaiPiBao}},
        {kShiShangShouBao, {layer("shoubao", "shoudai", kWhenWorn)}, kSmall, {kXieBeiBao, kDaPaiPiBao}},
        {kDaPaiPiBao, {layer("pibao", "pibao")}, kSmall, {kShiShangShouBao, kXieBeiBao}},
    };
    // clang-format on
}

}  // namespace

// An always-shown layer answers true even for choice 0, so an unworn part of that kind asks for a
// picture numbered 0 rather than being hidden.
bool OutfitLayer::isShownFor(int choice) const {
    return shown == kAlways || (shown == kWhenWorn ? choice >= 1 : std::ranges::count(listed, choice) > 0);
}

const OutfitPart* findOutfitPart(ZhuangBan slot) {
    static const std::vector<OutfitPart> parts = makeParts();
    // The first match wins, so a second row for the same slot would never be found.
    const auto found = std::ranges::find(parts, slot, &OutfitPart::slot);
    return found == parts.end() ? nullptr : &*found;
}

// Shares the slot `kTouFa`, and with it the stored choice, but is kept out of the table, where it
// would compete with the dressed figure's hair. Choice 3 loads
// "pelk_6/huazhuang/pelk_toufa3_1.png".
const OutfitPart& makeUpHair() {
    static const OutfitPart hair{
        .slot = kTouFa,
        .layers = {{"toufa", "pelk_6/huazhuang/pelk_toufa"}, {"toufa_hou", "pelk_6/huazhuang/pelk_toufahou"}},
        .bigEffect = true,
        .ending = "_1.png"};
    return hair;
}

}  // namespace tansyfold
