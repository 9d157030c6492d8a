/*
 * Looks up chosen styles and outfit parts in maps that hold just the choices made or preset, with
 * a default for the rest, and splits delimited text into the list of installed packages.
 */
#include "game/progress/state/DataManager.h"

namespace tansyfold {
namespace {

template <class Key>
int choiceOr(const std::map<Key, int>& choices, Key key, int fallback) {
    const auto found = choices.find(key);
    return found == choices.end() ? fallback : found->second;
}

}  // namespace

DataManager::DataManager()
    : zhuangBan_{{ZhuangBan::kYanJing, 1},   {ZhuangBan::kTouFa, 1},  {ZhuangBan::kXieZi, 1},
                 {ZhuangBan::kLianYiQun, 4}, {ZhuangBan::kTouSha, 1}, {ZhuangBan::kShouTao, 1}} {}

int DataManager::getCangTing(CangTing group) const {
    return choiceOr(cangTing_, group, 1);
}

int DataManager::getHuaZhuang(HuaZhuang part) const {
    return choiceOr(huaZhuang_, part, 1);
}

int DataManager::getZhuangBan(ZhuangBan part) const {
    return choiceOr(zhuangBan_, part, 0);
}

std::vector<std::string> DataManager::getStringVector(std::string_view text, std::string_view delimiter) {
    while (!text.empty()) {
        const std::string_view piece = delimiter.empty() ? text : text.substr(0, text.find(delimiter));
        if (!piece.empty()) appList_.emplace_back(piece);
        // The last piece has no delimiter after it, so the length is capped: with "a,b" and a
        // comma, the second round would otherwise remove 2 characters from 1.
        text.remove_prefix(std::min(piece.size() + delimiter.size(), text.size()));
    }
    return appList_;
}

}  // namespace tansyfold
