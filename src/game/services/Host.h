#pragma once

#include <optional>
#include <string>

namespace tansyfold {

/// What the game asks of the program it runs in.
enum class HostCall {
    kShowBanner,
    kHideBanner,
    kGetBannerHeight,
    kGetBannerWidth,
    kShowRewardVideo,
    kShowInterstitial,
    kShowSplash,
    kShowCommon,
    kOnCommon,  ///< the rating action
    kOnMore,
    kGetLanguage,
    kOnYinSiZhengCe,        ///< the privacy policy
    kOnYinSiZhengCeErTong,  ///< the children's privacy policy
    kOnExit,
    kOnApp,  ///< the only call with an argument: a link to open
    kOnAllInit,
    kShowAuthority,
    kShowZfcmJiSuan,  ///< the notice page
    kGetSDPictures,
    kSavePrintScreen,
    kSendEmailPrintScreen,
};

/// The name of the Java method that stands for the call.
const char* nameOf(HostCall call);
/// Whether the call is answered with a text.
bool hasReply(HostCall call);

/// What the host reports to the game, through `AppDelegate::report`.
enum class HostEvent {
    kRewardVideoClose,          ///< closed early
    kRewardVideoCloseComplete,  ///< watched to the end
    kRewardVideoSuccess,        ///< one is ready
    kInterstitialSuccess,
    kInterstitialCloseComplete,
    kBannerSuccess,
    kBannerClose,
    kSetAppList,  ///< comes with the installed packages, joined by commas
    kSplashClose,
};

/// The program the game runs in: the desktop's window, a Java app, or a test.
class Host {
public:
    virtual ~Host() = default;

    /// The reply, which is empty for a call without one; nothing when the host does not know the call.
    virtual std::optional<std::string> call(HostCall call, const std::string& argument) = 0;
};

}  // namespace tansyfold
