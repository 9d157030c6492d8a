/*
 * Turns a `HostCall` into the name of its Java method by using the enum value as an index into a
 * table, and tells from that name whether a reply is due.
 */
#include "game/services/Host.h"

#include <array>
#include <string_view>

namespace tansyfold {
namespace {

/// In the order of `HostCall`.
constexpr std::array kMethodNames{
    "showBanner",
    "hideBanner",
    "getBannerHeight",
    "getBannerWidth",
    "showRewardVideo",
    "showInterstitial",
    "showSplash",
    "showCommon",
    "onCommon",
    "onMore",
    "getLanguage",
    "onYinSiZhengCe",
    "onYinSiZhengCeErTong",
    "onExit",
    "onApp",
    "onAllInit",
    "showAuthority",
    "ShowZfcmJiSuan",
    "getSDPictures",
    "savePrintScreen",
    "sendEmailPrintScreen",
};
// Catches a missing or extra name, though not two that are swapped.
static_assert(kMethodNames.size() == static_cast<std::size_t>(HostCall::kSendEmailPrintScreen) + 1);

}  // namespace

const char* nameOf(HostCall call) {
    return kMethodNames[static_cast<std::size_t>(call)];
}

bool hasReply(HostCall call) {
    return std::string_view(nameOf(call)).starts_with("get");
}

}  // namespace tansyfold
