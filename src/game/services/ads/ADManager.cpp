/*
 * Lets an interstitial request through only while `adOpen_` is true, then holds further ones back
 * for 40 seconds, counted from the request and not from the ad's closing.
 */
#include "game/services/ads/ADManager.h"

#include "engine/actions/Actions.h"
#include "game/services/SDKManager.h"

namespace tansyfold {
namespace {

constexpr float kSecondsBetweenInterstitials = 40;
constexpr int kLastAdIndex = 5;

}  // namespace

void ADManager::showInterstial() {
    if (!adOpen_) return;
    adOpen_ = false;
    adIndex_ = adIndex_ < kLastAdIndex ? adIndex_ + 1 : 1;
    SDKManager::getInstance().showInterstial();
    stage().root().run(wait(kSecondsBetweenInterstitials) >> call([this] { adOpen_ = true; }));
}

}  // namespace tansyfold
