/*
 * Carries calls out to the host and turns its reports into game state, sound and scene changes. A
 * report that an interstitial or reward video is ready sets a flag, and asking for that ad clears
 * it. A banner's backdrop waits for two things that come separately, the wish for the banner and
 * its loading, so both paths end in `changeBanner`. An interstitial goes from `showChaYeAds`
 * through `ADManager`, which paces it, and back to `showInterstial` here.
 */
#include "game/services/SDKManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "game/progress/state/DataManager.h"
#include "game/services/ads/ADManager.h"
#include "game/services/ads/RewardVideoManager.h"
#include "game/services/promotion/AppManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/language/LanguageManager.h"

namespace tansyfold {
namespace {

constexpr int kBannerMargin = 15;
constexpr float kSecondsWithoutBanner = 60;

/// The logo, the home screen and the restaurant are kept free of ads.
bool sceneMayHaveAds() {
    // Relies on the order of `CURRENTSCENE`: a scene declared before kWarehouse gets no ads.
    return currentScene() >= CURRENTSCENE::kWarehouse;
}

void showBannerBackdrop(bool shown) {
    stage().root().child("banner_bg").setVisible(shown);
}

}  // namespace

// With no host set, the result is the same as for a call the host does not know.
std::optional<std::string> SDKManager::callHost(HostCall call, const std::string& argument) {
    return host_ ? host_->call(call, argument) : std::nullopt;
}

int SDKManager::askNumber(HostCall question) {
    constexpr long kLargest = 1'000'000'000;
    // strtol reads "50px" as 50, and an empty or non-numeric reply as 0. The clamp keeps the value
    // within an int, with room left to add the banner margin.
    const long number = std::strtol(callHost(question).value_or("").c_str(), nullptr, 10);
    return static_cast<int>(std::clamp(number, -kLargest, kLargest));
}

void SDKManager::getLanguage() {
    const auto language = static_cast<LANGUAGE_TYPE>(askNumber(HostCall::kGetLanguage));
    // Passing on "no answer" would ask the host again, without end.
    if (language != LANGUAGE_TYPE::kAskTheHost) LanguageManager::getInstance().setCurrentLanguage(language);
}

void SDKManager::showBanner() {
    DataManager& data = DataManager::getInstance();
    if (!sceneMayHaveAds() || data.getBannerClose()) return;
    // Set before `changeBanner`, which reads it: a banner that has already loaded gets its
    // backdrop now, any other in `onBannerSuccess`.
    data.setBannerVisible(true);
    changeBanner();
    callHost(HostCall::kShowBanner);
}

void SDKManager::hideBanner() {
    DataManager::getInstance().setBannerVisible(false);
    showBannerBackdrop(false);
    callHost(HostCall::kHideBanner);
}

void SDKManager::changeBanner() {
    const DataManager& data = DataManager::getInstance();
    if (data.getBannerVisible() && data.getBannerSuccess()) showBannerBackdrop(true);
}

int SDKManager::getBannerHeight() {
    // A reply of 50 gives 65; without a reply, the margin of 15 is left.
    return askNumber(HostCall::kGetBannerHeight) + kBannerMargin;
}

int SDKManager::getBannerWidth() {
    return askNumber(HostCall::kGetBannerWidth) + kBannerMargin;
}

void SDKManager::showChaYeAds() {
    if (sceneMayHaveAds()) ADManager::getInstance().showInterstial();
}

void SDKManager::showInterstial() {
    DataManager::getInstance().setInterstitialSuccess(false);
    logDebug("asking the host for an interstitial");
    callHost(HostCall::kShowInterstitial);
}

bool SDKManager::isRewardVideoLoader() const {
    return RewardVideoManager::getInstance().getRewardVideoSuccess();
}

void SDKManager::showRewardVideo() {
    sound().stopBgSoundAD();
    // The loaded video is used up by this request, so the flag stays down until the host reports
    // another one ready.
    RewardVideoManager::getInstance().setRewardVideoSuccess(false);
    callHost(HostCall::kShowRewardVideo);
}

void SDKManager::onHostEvent(HostEvent event, const std::string& text) {
    switch (event) {
    case HostEvent::kRewardVideoClose:
        return onRewardVideoClose(false);
    case HostEvent::kRewardVideoCloseComplete:
        return onRewardVideoClose(true);
    case HostEvent::kRewardVideoSuccess:
        return onRewardVideoSuccess();
    case HostEvent::kInterstitialSuccess:
        return DataManager::getInstance().setInterstitialSuccess(true);
    case HostEvent::kInterstitialCloseComplete:
        return;
    case HostEvent::kBannerSuccess:
        return onBannerSuccess();
    case HostEvent::kBannerClose:
        return onBannerClose();
    case HostEvent::kSetAppList:
        return setAppList(text);
    case HostEvent::kSplashClose:
        return onSplashClose();
    }
}

void SDKManager::onRewardVideoClose(bool complete) {
    // Undoes the `stopBgSoundAD` of `showRewardVideo`, so it must run for a video closed early
    // too.
    sound().playBgSoundAD();
    RewardVideoManager::getInstance().onRewardVideoClose(complete);
}

void SDKManager::onRewardVideoSuccess() {
    RewardVideoManager::getInstance().setRewardVideoSuccess(true);
}

void SDKManager::onBannerSuccess() {
    DataManager::getInstance().setBannerSuccess(true);
    changeBanner();
}

void SDKManager::onBannerClose() {
    showBannerBackdrop(false);
    DataManager& data = DataManager::getInstance();
    data.setBannerVisible(false);
    data.setBannerSuccess(false);
    data.setBannerClose(true);
    data.setBannerCloseTime(false);
    // The callback runs 60 seconds after this method has returned; its reference stays valid
    // because it refers to the singleton, not to a local object.
    stage().root().run(wait(kSecondsWithoutBanner) >> call([&data] { data.setBannerCloseTime(true); }));
}

void SDKManager::setAppList(const std::string& packages) {
    DataManager::getInstance().getStringVector(packages, ",");
    AppManager& apps = AppManager::getInstance();
    apps.addXinAppHttp();
    apps.addHuoBaoAppHttp();
    apps.addTuiChuAppHttp();
}

void SDKManager::onSplashClose() {
    // A report that comes after the logo scene has been left must not pull the player back to the
    // home screen.
    if (currentScene() != CURRENTSCENE::kLogo) return;
    stage().root().run(wait(0.3f) >>
                       call([] { ScreenManager::getInstance().changeScene(CURRENTSCENE::kHome); }));
}

}  // namespace tansyfold
