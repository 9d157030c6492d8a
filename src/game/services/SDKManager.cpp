#include "game/services/SDKManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "game/shell/ScreenManager.h"

namespace tansyfold {
namespace {

constexpr int kBannerMargin = 15;

}  // namespace

std::optional<std::string> SDKManager::callHost(HostCall call, const std::string& argument) {
    return host_ ? host_->call(call, argument) : std::nullopt;
}

int SDKManager::askNumber(HostCall question) {
    constexpr long kLargest = 1'000'000'000;
    const long number = std::strtol(callHost(question).value_or("").c_str(), nullptr, 10);
    return static_cast<int>(std::clamp(number, -kLargest, kLargest));
}

int SDKManager::getBannerHeight() {
    return askNumber(HostCall::kGetBannerHeight) + kBannerMargin;
}

int SDKManager::getBannerWidth() {
    return askNumber(HostCall::kGetBannerWidth) + kBannerMargin;
}

void SDKManager::onHostEvent(HostEvent event, const std::string& /*text*/) {
    // JOIN(SDKManager): the other eight reports
    if (event == HostEvent::kSplashClose) onSplashClose();
}

void SDKManager::onSplashClose() {
    if (currentScene() != CURRENTSCENE::kLogo) return;
    stage().root().run(wait(0.3f) >>
                       call([] { ScreenManager::getInstance().changeScene(CURRENTSCENE::kHome); }));
}

}  // namespace tansyfold
