#include "game/services/privacy/YinSiZhengCeManager.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ports/Http.h"
#include "game/services/JsonReply.h"

namespace tansyfold {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

/// Splits at each separator. An empty last piece counts only when it is the only one.
std::vector<std::string_view> decodeNeiRongQie(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = text.find(separator); at != kNowhere; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    if (!text.empty() || pieces.empty()) pieces.push_back(text);
    return pieces;
}

/// Puts `filler` in place of each stretch from `opener` to `closer`. A closer that comes too early makes the
/// stretch run to the end.
std::string replaceBetween(std::string_view text, char opener, char closer, std::string_view filler) {
    std::string result;
    while (true) {
        const std::size_t from = text.find(opener);
        const std::size_t to = text.find(closer);
        if (from == kNowhere || to == kNowhere) return result.append(text);
        result.append(text.substr(0, from)).append(filler);
        // An opener right behind its closer is first pushed on by a filler, and only then cut off.
        if (to + 1 == from) result.append(filler);
        if (to < from) return result;
        text.remove_prefix(to + 1);
    }
}

/// Drops the tags, and makes each entity a space.
std::string decodeNeiRongQu(std::string_view piece) {
    return replaceBetween(replaceBetween(piece, '<', '>', ""), '&', ';', " ");
}

}  // namespace

void YinSiZhengCeManager::addYinSiHttp() {
    if (std::exchange(requestSent_, true)) return;
    stage().http().get("/port/api/protocal?p_type=1",
                       [this](const HttpResponse& response) { onResponseCallback(response); });
}

void YinSiZhengCeManager::onResponseCallback(const HttpResponse& response) {
    requestSent_ = false;
    if (!response.ok()) return logDebug("http fail: " + response.error);

    const JsonReply reply(response.body);
    const JsonReply::Value* content = reply.data("p_content");
    if (!content || !content->IsString()) return;
    const std::string html = JsonReply::text(content);
    logDebug("http yinsizhengce neirong:" + html);
    decodeNeiRong(html);
}

void YinSiZhengCeManager::decodeNeiRong(std::string_view html) {
    std::string text;
    for (const std::string_view paragraph : decodeNeiRongQie(html, "</p>")) {
        for (const std::string_view line : decodeNeiRongQie(paragraph, "<br/>"))
            text += decodeNeiRongQu(line) + '\n';
    }
    setYinSiNeiRong(std::move(text));
}

}  // namespace tansyfold
