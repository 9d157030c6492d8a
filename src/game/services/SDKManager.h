#pragma once

#include "engine/Singleton.h"
#include "game/services/Host.h"

namespace tansyfold {

/// The game's side of the bridge to its host: every call out, and what every report back does.
class SDKManager : public Singleton<SDKManager> {
public:
    void setHost(Host& host) { host_ = &host; }
    /// The host's reply; nothing when it does not know the call.
    std::optional<std::string> callHost(HostCall call, const std::string& argument = "");
    void onHostEvent(HostEvent event, const std::string& text);

    /// Takes on the host's language, if it names one.
    void getLanguage();

    /// Asks for a banner, in a scene that may have one and unless the player has just closed it.
    void showBanner();
    void hideBanner();
    /// Shows the banner's backdrop once a banner is both wanted and loaded.
    void changeBanner();
    /// The host's banner with a margin, in points.
    int getBannerHeight();
    int getBannerWidth();

    /// Asks for an interstitial if the scene may have one and the last was long enough ago.
    void showChaYeAds();
    /// The bare request; `ADManager` paces it.
    void showInterstial();

    bool isRewardVideoLoader() const;
    void showRewardVideo();

    void showSplash() { callHost(HostCall::kShowSplash); }
    void showCommon() { callHost(HostCall::kShowCommon); }
    void onCommon() { callHost(HostCall::kOnCommon); }
    void onMore() { callHost(HostCall::kOnMore); }
    void onYinSiZhengCe() { callHost(HostCall::kOnYinSiZhengCe); }
    void onYinSiZhengCeErTong() { callHost(HostCall::kOnYinSiZhengCeErTong); }
    void onExit() { callHost(HostCall::kOnExit); }
    void onApp(const std::string& link) { callHost(HostCall::kOnApp, link); }
    void onAllInit() { callHost(HostCall::kOnAllInit); }
    void showAuthority() { callHost(HostCall::kShowAuthority); }
    void ShowZfcmJiSuan() { callHost(HostCall::kShowZfcmJiSuan); }

private:
    /// The number that the reply begins with; 0 when there is none.
    int askNumber(HostCall question);
    void onRewardVideoClose(bool complete);
    void onRewardVideoSuccess();
    void onBannerSuccess();
    void onBannerClose();
    void setAppList(const std::string& packages);
    void onSplashClose();

    Host* host_ = nullptr;
};

}  // namespace tansyfold
